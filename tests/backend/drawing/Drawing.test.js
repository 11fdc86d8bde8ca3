var kWhite = 0xffffff, kRed = 0xff0000, kBlue = 0x0000ff;
var redPath = testFile("support/images/red-32x16.png");
var blueData = "\x89PNG\r\n\x1a\n\x00\x00\x00\x0dIHDR\x00\x00\x00\x01\x00\x00\x00\x01\x08\x02\x00\x00\x00\x90\x77\x53\xde"
    + "\x00\x00\x00\x0cIDAT\x78\xda\x63\x60\x60\xf8\x0f\x00\x01\x03\x01\x00\x36\x74\x11\x40\x00\x00\x00\x00IEND\xae\x42\x60\x82";

// A white view of 100 by 100 on screen, which `draw` paints.
function paint(draw) {
    var palette = new Window("palette"), view = palette.add("customView", [0, 0, 100, 100]), g = view.graphics;
    palette.graphics.backgroundColor = g.newBrush(0, [1, 1, 1]);
    view.onDraw = function (state) { draw(g, g.newBrush(0, [1, 0, 0]), g.newPen(0, [0, 0, 1], 4), state); };
    palette.show();
    return view;
}

function assertPixels(view, rows) {
    each(rows, function (x, y, color) { assertEqual(pixelAt(view, [x, y]), color); });
}

test("paths are filled and stroked where the script says", function () {
    assertPixels(paint(function (g, red, blue) {
        g.ellipsePath(0, 0, 100, 50);
        g.fillPath(red);
        g.newPath();
        g.moveTo(10, 60);
        g.lineTo(90, 60);
        g.lineTo(90, 90);
        g.closePath();
        g.strokePath(blue);
    }), [[50, 25, kRed], [2, 25, kRed], [16, 9, kRed], [12, 5, kWhite], [87, 44, kWhite],
        [50, 58, kBlue], [50, 57, kWhite], [50, 75, kBlue], [80, 70, kWhite]]);
});

test("enormous numbers draw what lies within the view", function () {
    assertPixels(paint(function (g, red, blue) {
        g.rectPath(0, 0, 1e300, 1e300);
        g.fillPath(red);
        g.drawString("far", blue, 1e300, -1e300, Quorvel.newFont("dialog", 1e300));
        g.drawImage(Quorvel.newImage(blueData), 1e300, 0, -1e30, 0);
    }), [[50, 50, kRed]]);
});

test("images from files and data are drawn in their own or a given size", function () {
    var view = paint(function (g) {
        g.drawImage(Quorvel.newImage(redPath), 10, 10);
        g.drawImage(Quorvel.newImage(blueData), 50, 50, 20, 10);
    });
    assertEqual([countPixels(view, kRed), countPixels(view, kBlue)], [32 * 16, 20 * 10]);
    assertPixels(view, [[10, 10, kRed], [69, 59, kBlue]]);
});

test("JPEG files and the system's icons load, and bytes that do not decode fail", function () {
    assertEqual(Quorvel.newImage(testFile("support/images/black-8x4.jpg")).size, [8, 4]);
    each(["SystemErrorIcon", "SystemWarningIcon", "SystemInformationIcon"], function (name) {
        assertEqual(Quorvel.newImage(name).size, [32, 32]);
    });
    each([[blueData.slice(0, 40)], ["\xff\xd8\xff\xe0 no picture"], [blueData, blueData.slice(0, 8)]], function () {
        var sources = arguments;
        assertThrows(509, function () { Quorvel.newImage.apply(Quorvel, sources); });
    });
});

test("text is drawn in the font in which it is measured", function () {
    var font = Quorvel.newFont("dialog-Bold:40"), extent;
    var view = paint(function (g, red, blue) {
        extent = g.measureString("HH", font);
        g.drawString("HH", blue, 10, 20, font);
        g.rectPath(10, 20, extent.width, extent.height);
        if (view.covered)
            g.fillPath(red);
    });
    assert(countPixels(view, kBlue) > 400);
    view.covered = true;
    view.notify("onDraw");
    assertEqual(countPixels(view, kBlue), 0);
});

test("measuring follows the size, the style, the substitute and the width limit", function () {
    var g = new Window("palette").graphics, text = "iii mmm iii";
    function measure(font, limit, other) { return g.measureString(other || text, Quorvel.newFont(font), limit); }
    var line = measure("dialog:10");
    assert(measure("dialog:40").width > 3 * line.width);
    assert(measure("dialog-Bold:40").width > measure("dialog:40").width);
    assertEqual(measure("No Such Font||DejaVu Sans Mono:10").width, measure("DejaVu Sans Mono:10").width);
    assert(measure("DejaVu Sans Mono:10").width !== line.width);

    assertEqual(measure("dialog:10", 1000).width, line.width);
    assertEqual(measure("dialog:10", 40).width, 40);
    assert(measure("dialog:10", 40).height > 1.5 * line.height);
    assertEqual(measure("dialog:10", 1000, "iiiii\r\nMMMM").width, measure("dialog:10", undefined, "MMMM").width);
});

test("a handler is told about the mouse", function () {
    var seen, view = paint(function (g, red, blue, state) {
        seen = [state.mouseOver, state.leftButtonPressed, state.rightButtonPressed];
    });
    moveMouse(view);
    pressMouse(view, undefined, "right");
    view.notify("onDraw");
    view.window.update();
    assertEqual(seen, [true, false, true]);
    releaseMouse(view, undefined, "right");
});
