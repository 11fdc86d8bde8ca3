test("checking a radio button clears its neighbours, up to the next other control", function () {
    var window = new Window("palette");
    var buttons = [window.add("radiobutton"), window.add("radiobutton"), window.add("radiobutton")];
    window.add("statictext");
    buttons.push(window.add("radiobutton"));

    buttons[3].value = buttons[0].value = true;
    buttons[1].value = 1;
    buttons[2].value = false;
    assertEqual(buttons.map(function (button) { return button.value; }), [false, true, false, true]);
    assertEqual([shown(buttons[0]).state, shown(buttons[1]).state], [false, true]);

    // One that is checked from the start clears the group that it joins, and no other.
    window.add("radiobutton { value: true }");
    assertEqual([buttons[1].value, buttons[3].value], [true, false]);
});

test("only a toggle icon button has a value", function () {
    var window = new Window("palette { a: IconButton { properties: { toggle: true } } }", "", undefined, {});
    assertEqual(window.a.value, false);
    assertEqual(window.add("iconbutton", undefined, undefined, { toggle: true }).value, false);
    assertEqual(window.add("iconbutton", undefined, undefined, { toggle: false }).value, undefined);
});

test("pictures have their own default title margins, and fail with their image", function () {
    var window = new Window("palette");
    each([["iconbutton", 6], ["image", 0]], function (type, margin) {
        assertEqual(window.add(type).titleLayout.margins, [margin, margin, margin, margin]);
        var count = window.children.length;
        assertThrows(48, function () { window.add(type, undefined, "no such picture.png"); }, "no such picture.png");
        assertEqual(window.children.length, count);
    });
});

test("a custom element has the properties of its type, also when a resource text gives that", function () {
    each([
        ["customBoundedValue", [undefined, 0, 1]],
        ["customButton", ["", false, undefined]],
        ["customView", [undefined, undefined, undefined]]
    ], function (type, expected) {
        var window = new Window("palette { fromText: Custom { type: '" + type + "' } }");
        each([window.fromText, window.add(type)], function (custom) {
            assertEqual([custom.text, custom.value, custom.maxvalue], expected);
            assertEqual([custom.type, custom.active], [type, false]);
        });
    });
});
