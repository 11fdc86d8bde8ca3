var red = 0xff0000;

function makeLabel(text, width, properties) {
    var palette = new Window("palette"), label = palette.add("statictext", undefined, text, properties);
    label.graphics.font = "dialog-Bold:30";
    label.graphics.foregroundColor = label.graphics.newPen(0, [1, 0, 0], 1);
    label.preferredSize.width = width;
    palette.show();
    return label;
}

// Which thirds of the label have some of its text, such as "x..".
function inkOf(label) {
    return [0, 1, 2].map(function (third) {
        for (var x = 0; x < label.size.width / 3; x += 2) {
            if (pixelAt(label, [Math.floor(third * label.size.width / 3) + x, 17]) === red)
                return "x";
        }
        return ".";
    }).join("");
}

test("one line is justified, and several stay on the left", function () {
    each([["left", false, "x.."], ["center", false, ".x."], ["right", false, "..x"], ["right", true, "x.."]],
        function (justify, multiline, ink) {
            var label = makeLabel("H", 120, { multiline: multiline });
            label.justify = justify;
            assertEqual(inkOf(label), ink);
        });
});

test("a text that is too long is cut off, or shortened at its end or in its middle", function () {
    each([[undefined, "x.."], ["start", "x.."], ["end", "x.."], ["middle", "x.x"]], function (truncate, ink) {
        assertEqual(inkOf(makeLabel("H" + Array(60).join(" ") + "H", 180, { truncate: truncate })), ink);
    });
    var text = "H" + Array(60).join(" ");
    assert(countPixels(makeLabel(text, 180, { truncate: "end" }), red) > countPixels(makeLabel(text, 180), red));
});

test("several lines wrap and are all shown; one line shows only the first", function () {
    var word = countPixels(makeLabel("HHHHH", -1), red);
    assertEqual(countPixels(makeLabel("HHHHH\rHHHHH", -1), red), word);
    assert(countPixels(makeLabel("HHHHH HHHHH\rHHHHH", -1, { multiline: true }), red) > 2.8 * word);
});

test("markup is plain text, and an ampersand only underlines", function () {
    var ink = function (text) { return countPixels(makeLabel(text, 300), red); };
    assert(ink("<i>H</i>") > 2 * ink("H"));
    assert(ink("H") < ink("&H") && ink("&H") < ink("&&H"));
    var label = makeLabel("&H", 300);
    label.text = "H";
    settle();
    assertEqual(countPixels(label, red), ink("H"));
});

test("the mnemonic moves the focus to the next control if it can be used, unless the label handles it", function () {
    var palette = new Window("palette"), first = palette.add("edittext"), row = palette.add("group");
    var label = row.add("statictext", undefined, "&Name:"), name = palette.add("edittext"), told = 0;
    palette.show();
    activate(palette);
    each(["enabled", "visible"], function (property) {
        name[property] = false;
        first.active = true;
        pressKey(palette, "Alt+N");
        assertEqual([first.active, name.active], [true, false]);
        name[property] = true;
    });

    first.active = true;
    type(palette, "n");
    pressKey(palette, "Alt+N");
    type(palette, "a");
    assertEqual([first.text, name.text], ["n", "a"]);

    label.onShortcutKey = function () { told++; };
    first.active = true;
    pressKey(palette, "Alt+N");
    type(palette, "o");
    assertEqual([told, first.text, name.text], [1, "no", "a"]);
});
