// A shown field that has the focus, with a button after it. `field.take()` gives its notifications so far.
function makeField(text, properties) {
    var palette = new Window("palette"), field = palette.add("edittext", undefined, text, properties), told = [];
    field.preferredSize = [150, 60];
    palette.add("button");
    ["onChanging", "onChange", "onEnterKey", "onDeactivate"].forEach(function (name) {
        field[name] = function () { told.push(name.slice(2) + ":" + this.text); };
    });
    field.take = function () { return told.splice(0); };
    palette.show();
    activate(palette);
    field.active = true;
    return field;
}

test("each edit is reported, and Return or leaving the field commits them once", function () {
    each([
        [{}, "Return", ["Change:ab", "EnterKey:ab"], ["Deactivate:ab"]],
        [{}, "Enter", ["Change:ab", "EnterKey:ab"], ["Deactivate:ab"]],
        [{}, "Left", [], ["Change:ab", "Deactivate:ab"]],
        [{ enterKeySignalsOnChange: true }, "Return", ["Change:ab", "EnterKey:ab"], ["Deactivate:ab"]],
        [{ enterKeySignalsOnChange: true }, "Left", [], ["Deactivate:ab"]],
        [{ multiline: true }, "Return", ["EnterKey:ab", "Changing:ab\n"], ["Change:ab\n", "Deactivate:ab\n"]],
        [{ multiline: true, noecho: true }, "Return", ["Change:ab", "EnterKey:ab"], ["Deactivate:ab"]]
    ], function (properties, key, afterKey, afterTab) {
        var field = makeField("", properties);
        type(field, "ab");
        assertEqual(field.take(), ["Changing:a", "Changing:ab"]);
        pressKey(field, key);
        assertEqual(field.take(), afterKey);
        pressKey(field, "Tab");
        assertEqual(field.take(), afterTab);
        field.window.hide();
    });
});

function onOneLineAndOnSeveral(name, body) {
    each([false, true], function (multiline) {
        test(name + (multiline ? ", on several lines" : ""), function () { body({ multiline: multiline }); });
    });
}

onOneLineAndOnSeveral("a script's text notifies nothing, and comes back whole", function (properties) {
    var field = makeField("", properties), text = "<b>&\u00a0\u05e9\u4e16\ud83d\ude00" + Array(40000).join("x");
    field.text = text;
    field.justify = "right";
    pressKey(field, "Return");
    assert(field.take()[0] === "EnterKey:" + text);
    type(field, "!");
    assert(field.text === text + (properties.multiline ? "\n!" : "!"));
});

onOneLineAndOnSeveral("the selection can be read and replaced, also by a button, cut, pasted and undone", function (properties) {
    var field = makeField("Hello world", properties), button = field.window.children[1];
    button.onClick = function () { field.textselection = "there"; };
    each(["End", "Ctrl+Shift+Left"], pressKey.bind(null, field));
    assertEqual(field.textselection, "world");
    click(button);
    assertEqual([field.active, field.text], [false, "Hello there"]);
    field.active = true;
    type(field, "!");
    assertEqual([field.text, field.textselection], ["Hello there!", ""]);

    each(["Ctrl+A", "Ctrl+X", "Ctrl+V", "Ctrl+V"], pressKey.bind(null, field));
    assertEqual(field.text, "Hello there!Hello there!");
    pressKey(field, "Ctrl+Z");
    assertEqual(field.text, "Hello there!");
});

onOneLineAndOnSeveral("a prevented key types nothing, nor does any in a read-only field", function (properties) {
    var field = makeField("", properties), keys = 0;
    field.window.addEventListener("keydown", function (event) {
        keys++;
        if (event.keyName === "X")
            event.preventDefault();
    });
    type(field, "axb");
    assertEqual([field.text, keys], ["ab", 3]);

    properties.readonly = true;
    field = makeField("fixed", properties);
    type(field, "a");
    pressKey(field, "Ctrl+A");
    assertEqual([field.textselection, field.take()], ["fixed", []]);
});

onOneLineAndOnSeveral("a handler may rewrite the text or remove the field", function (properties) {
    var field = makeField("", properties), palette = field.window;
    field.onChanging = function () { this.text = this.text.toUpperCase(); };
    type(field, "abc");
    assertEqual(field.text, "ABC");

    field.onChanging = function () { palette.remove(this); gc(); };
    field = null;
    type(palette, "de");
    assertEqual(palette.children.length, 1);
});

onOneLineAndOnSeveral("the colours follow the field's state", function (properties) {
    var field = makeField("HH", properties), g = field.graphics;
    g.font = "dialog-Bold:30";
    g.foregroundColor = g.newPen(0, [1, 0, 0], 1);
    g.backgroundColor = g.newBrush(0, [0, 1, 0]);
    g.disabledBackgroundColor = g.newBrush(0, [0, 0, 1]);
    assert(countPixels(field, 0xff0000) > 100);
    assertEqual(pixelAt(field, [120, 30]), 0x00ff00);
    field.enabled = false;
    assertEqual(pixelAt(field, [120, 30]), 0x0000ff);
});

test("a field without echo shows none of its text and copies none", function () {
    var wide = makeField("WWW", { noecho: true }), narrow = makeField("iii", { noecho: true });
    each([wide, narrow], function (field) {
        field.graphics.backgroundColor = field.graphics.newBrush(0, [0, 1, 0]);
        field.active = false;
    });
    assertEqual(countPixels(wide, 0x00ff00), countPixels(narrow, 0x00ff00));

    narrow.active = true;
    each(["Ctrl+A", "Ctrl+C"], pressKey.bind(null, narrow));
    var plain = makeField("");
    pressKey(plain, "Ctrl+V");
    assert(plain.text !== "iii");
});

test("an empty field has room for two digits, and several lines for a scroll bar too", function () {
    var palette = new Window("palette"), line = palette.add("edittext");
    var lines = palette.add("edittext", undefined, "", { multiline: true });
    palette.show();
    var digits = line.graphics.measureString("00");
    assertEqual(line.size, [digits.width + 8, digits.height + 8]);
    assertEqual(lines.size.width, lines.graphics.measureString("00", undefined, 200).width + 25);
});
