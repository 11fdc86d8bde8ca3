test("a panel makes room for its frame and its title", function () {
    var window = new Window("palette"), plain = window.add("panel"), titled = window.add("panel", undefined, "A && B");
    var text = titled.graphics.measureString("A & B"), top = Math.ceil(text.height / 2);
    assertEqual([plain.preferredSize, titled.preferredSize], [[0, 0], [text.width + 28, text.height + 4]]);

    each([[plain, [104, 54], 2], [titled, [104, 52 + top], top + 1]], function (panel, size, contentTop) {
        var child = panel.add("group");
        panel.margins = 0;
        child.preferredSize = [100, 50];
        window.layout.layout(true);
        assertEqual(panel.size, size);
        assertEqual([child.windowBounds.x - panel.windowBounds.x, child.windowBounds.y - panel.windowBounds.y], [2, contentTop]);
    });
});

test("a panel draws its background, a frame with a gap for the title, or a line when it is thin", function () {
    var window = new Window("palette", "", [0, 0, 200, 100]);
    var panel = window.add("panel", [0, 0, 100, 60], "Title"), rule = window.add("panel", [0, 80, 100, 81]);
    var graphics = panel.graphics, top = Math.ceil(graphics.measureString("Title").height / 2);
    graphics.backgroundColor = graphics.newBrush(graphics.BrushType.SOLID_COLOR, [1, 0, 0]);
    window.show();
    var line = pixelAt(panel, [0, 30]);
    assertEqual([pixelAt(panel), pixelAt(panel, [90, top]), pixelAt(panel, [9, top])], [0xff0000, line, 0xff0000]);
    assertEqual(countPixels(rule, line), 100);
});

test("a panel's mnemonic leads to its first control", function () {
    var window = new Window("palette"), outside = window.add("edittext");
    var inside = window.add("panel", undefined, "&Options").add("edittext");
    window.show();
    activate(window);
    outside.active = true;
    pressKey(window, "Alt+O");
    type(window, "x");
    assertEqual([outside.text, inside.text], ["", "x"]);
});
