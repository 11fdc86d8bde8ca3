function newView() {
    return new Window("palette").add("customView");
}

// The calls that reach the widget while `draw` runs as its handler.
function drawn(view, draw) {
    view.onDraw = function (state) { draw(view.graphics, state); };
    takeCalls();
    view.notify("onDraw");
    return takeCalls().filter(function (call) { return !/^(begin|end)Draw/.test(call); });
}

test("brushes and pens keep their colour, and a pen's width can change", function () {
    var g = newView().graphics;
    var brush = g.newBrush(g.BrushType.SOLID_COLOR, [1, 0, 0]), pen = g.newPen(0, [0, 0, 1, 0.5, 9], 2);
    assertEqual([brush.type, brush.color, pen.color, pen.lineWidth], [0, [1, 0, 0, 1], [0, 0, 1, 0.5], 2]);
    pen.lineWidth = 3;
    assertThrows(41, function () { pen.lineWidth = -1; });
    assertEqual(pen.lineWidth, 3);
});

test("bad colours fail", function () {
    var g = newView().graphics;
    each([
        [[], 20], [[2, [0, 0, 0], 1], 41], [[0, "red", 1], 47], [[0, [1, 0], 1], 20], [[0, [1.5, 0, 0], 1], 41],
        [[0, [NaN, 0, 0], 1], 41], [[0, [0, 0, 1]], 20], [[0, [0, 0, 1], -1], 41], [[g.PenType.THEME_COLOR, "none", 1], 19],
    ], function (args, code) {
        assertThrows(code, function () { g.newPen.apply(g, args); });
    });
});

test("a line needs an open figure, which a rectangle ends and closing does not", function () {
    var g = newView().graphics;
    assertThrows(32, function () { g.lineTo(5, 5); });
    g.moveTo(1, 2);
    g.lineTo(5, 6);
    assertEqual([g.currentPoint.x, g.currentPoint.y], [5, 6]);
    g.closePath();
    assertEqual([g.currentPoint.x, g.currentPoint.y], [0, 0]);
    g.lineTo(7, 8);
    g.rectPath(1, 2, 3, 4);
    assertThrows(32, function () { g.lineTo(5, 5); });
    assertThrows(19, function () { g.moveTo(Infinity, 0); });
});

test("a call's arguments stay whole while converting one of them makes another call", function () {
    var view = newView(), pen = view.graphics.newPen(0, [0, 0, 0], 1);
    assertEqual(drawn(view, function (g) {
        g.drawString({toString: function () { g.moveTo(7, 8); return "a"; }}, pen, 1, 2);
    }), ["drawString a at 1,2 in Fixed:10.0"]);
});

test("a drawing starts with an empty path, and can use one that was copied earlier", function () {
    var view = newView(), pen = view.graphics.newPen(0, [1, 0, 0], 2), brush = view.graphics.newBrush(0, [0, 1, 0]);
    view.graphics.ellipsePath(1, 2, 3, 4);
    // More segments than a path holds without allocating.
    view.graphics.moveTo(0, 0);
    for (var i = 1; i <= 4; i++)
        view.graphics.lineTo(i, i);
    var copy = view.graphics.currentPath;
    view.graphics.moveTo(9, 9);
    assertEqual(drawn(view, function (g) {
        g.moveTo(1, 1);
        g.rectPath(5, 6, 7, 8);
        g.strokePath(pen);
        g.fillPath(brush, copy);
    }), ["strokePath move 1,1,0,0 close 0,0,0,0 rect 5,6,7,8 color 1,0,0,1 width 2", "fillPath ellipse 1,2,3,4 move 0,0,0,0 line 1,1,0,0 line 2,2,0,0 line 3,3,0,0 line 4,4,0,0 color 0,1,0,1"]);
});

test("a path that a script drops is emptied by newPath(), and one that it holds stays as it was", function () {
    // Enough rounds for compiled code, which drops the results of calls made as statements.
    var view = newView(), brush = view.graphics.newBrush(0, [0, 1, 0]), expected = [];
    for (var i = 0; i < 300; i++)
        expected.push("fillPath rect " + i + ",0,1,1 color 0,1,0,1");
    assertEqual(drawn(view, function (g) {
        for (var j = 0; j < 300; j++) {
            g.newPath();
            g.rectPath(j, 0, 1, 1);
            g.fillPath(brush);
        }
    }), expected);
    assertEqual(drawn(view, function (g) {
        g.newPath();
        g.rectPath(1, 2, 3, 4);
        var held = g.newPath();
        g.moveTo(5, 5);
        g.lineTo(6, 6);
        var next = g.newPath();
        assertEqual(next === held, false);
        g.rectPath(7, 8, 9, 10);
        g.fillPath(brush, held);
        g.fillPath(brush);
    }), ["fillPath move 5,5,0,0 line 6,6,0,0 color 0,1,0,1", "fillPath rect 7,8,9,10 color 0,1,0,1"]);
});

test("drawing checks its arguments, fills in the defaults, and ends with the handler", function () {
    var view = newView(), pen = view.graphics.newPen(0, [0, 0, 0], 1), image = Quorvel.newImage("TestIcon");
    assertEqual(drawn(view, function (g, state) {
        assertEqual([state.mouseOver, state.capsLockKeyPressed], [false, false]);
        assertThrows(47, function () { g.fillPath(pen); });
        assertThrows(47, function () { g.strokePath(pen, {}); });
        assertThrows(20, function () { g.drawImage(image, 0, 0, 10); });
        g.drawImage(image, 1, 2);
        g.drawImage(image, 1, 2, 3, 4);
        g.drawString("a", pen, 1, 2);
        g.drawString("b", pen, 1, 2, Quorvel.newFont("Arial:9"));
        g.drawFocusRing(1, 2, 3, 4);
    }), ["drawImage 1,2,16,12", "drawImage 1,2,3,4", "drawString a at 1,2 in Fixed:10.0",
        "drawString b at 1,2 in Arial:9.0", "drawFocusRing 1,2,4,6"]);
    assertThrows(32, function () { view.graphics.strokePath(pen); });
});

test("colours are inherited, and only some elements have a background", function () {
    var palette = new Window("palette"), group = palette.add("group"), button = group.add("button");
    var g = group.graphics, outer = g.newBrush(0, [1, 0, 0]), inner = g.newBrush(0, [0, 1, 0]);
    assertEqual(g.backgroundColor, undefined);
    palette.graphics.backgroundColor = outer;
    g.backgroundColor = inner;
    assertEqual([button.graphics.backgroundColor, g.disabledBackgroundColor], [inner, undefined]);
    g.backgroundColor = null;
    assertEqual(g.backgroundColor, outer);
    assertThrows(515, function () { button.graphics.disabledBackgroundColor = inner; }, "disabledBackgroundColor");
    assertThrows(47, function () { g.foregroundColor = inner; });
});

test("text is measured in the element's font, which can be given as a description", function () {
    var g = newView().graphics;
    g.font = {family: "Arial", size: 12};
    assertThrows(19, function () { g.font = "Arial-Heavy"; });
    assertEqual(String(g.font), "Arial:12.0");
    assertEqual([g.measureString("abcd"), g.measureString("abcd", undefined, 14)], [[28, 14], [14, 28]]);
    assertThrows(41, function () { g.measureString("abcd", undefined, -1); });
});

test("a graphics object keeps its element alive, and fails once that is removed", function () {
    var g = newView().graphics;
    gc();
    assertEqual(g.measureString("a"), [7, 14]);

    var view = newView();
    drawn(view, function (graphics) {
        view.parent.remove(view);
        assertThrows(-33, function () { graphics.drawOSControl(); });
    });
});
