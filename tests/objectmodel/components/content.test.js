function add(type) {
    return new Window("palette").add(type);
}

test("values are converted, or refused", function () {
    each([
        ["button", "text", 12, "12"],
        ["button", "justify", "center", "center"],
        ["edittext", "characters", "12", 12],
        ["iconbutton", "title", null, "null"],
        ["scrollbar", "jumpdelta", -2.5, -2.5]
    ], function (type, name, value, stored) {
        var element = add(type);
        element[name] = value;
        assertEqual(element[name], stored);
    });
    each([
        ["edittext", "characters", -1, 41],
        ["edittext", "characters", 2.5, 41],
        ["scrollbar", "stepdelta", "2", 47],
        ["image", "image", "no/such/file.png", 48]
    ], function (type, name, value, code) {
        var element = add(type), before = element[name];
        assertThrows(code, function () { element[name] = value; });
        assertEqual(element[name], before);
    });
});

test("a mnemonic becomes the shortcut key", function () {
    each([
        ["button", "text", "&Save", "S"],
        ["iconbutton", "title", "Ope&n", "N"],
        ["button", "text", "Save && Exit", undefined],
        ["button", "text", "&\u4e2d", undefined],
        ["edittext", "text", "&Save", undefined]
    ], function (type, name, text, key) {
        var element = add(type);
        element[name] = text;
        assertEqual([element.shortcutKey, shown(element)[name]], [key, text]);
    });
});

test("textselection replaces what is selected", function () {
    each([[6, 11, "Hello there", 11], [2, 99, "Hethere", 7], [0, 0, "thereHello world", 5], [12, 13, "Hello world", 12]],
        function (start, end, text, caret) {
            var field = add("edittext");
            field.text = "Hello world";
            shown(field).selectionStart = start;
            shown(field).selectionEnd = end;
            field.textselection = "there";
            assertEqual([field.text, field.textselection, shown(field).selectionStart], [text, "", caret]);
        });
});

test("a limit takes the value and the other limit along", function () {
    each([
        ["value", 150, [100, 0, 100]],
        ["value", -5, [0, 0, 100]],
        ["minvalue", 50, [50, 50, 100]],
        ["minvalue", 200, [200, 200, 200]],
        ["maxvalue", 5, [5, 0, 5]],
        ["maxvalue", -5, [-5, -5, -5]]
    ], function (name, value, range) {
        var slider = add("slider");
        slider.value = 10;
        slider[name] = value;
        var view = shown(slider);
        assertEqual([slider.value, slider.minvalue, slider.maxvalue], range);
        assertEqual([view.value, view.minimum, view.maximum], range);
    });
});

test("each scroll delta leaves the other as it is", function () {
    var bar = add("scrollbar");
    bar.jumpdelta = 7;
    bar.stepdelta = 3;
    assertEqual([shown(bar).step, shown(bar).jump], [3, 7]);
});

test("an element changes its own title layout, not its class's", function () {
    var image = add("image"), other = add("image");
    assert(image.titleLayout === image.titleLayout);
    image.titleLayout.characters = 9;
    image.titleLayout = { spacing: 3 };
    assertEqual([image.titleLayout.characters, image.titleLayout.spacing], [9, 3]);
    assertEqual(other.titleLayout.characters, 0);
});

test("without a widget, textselection goes before the text", function () {
    var window = new Window("palette { a: EditText { text: 'cd', textselection: 'ab' }, b: EditText { textselection: 'x' } }");
    window.show();
    assertEqual([shown(window.a).text, window.a.textselection, shown(window.b).text], ["abcd", "", "x"]);
});

test("image and icon are one property, which makes an image of what is none", function () {
    var first = add("image"), second = add("iconbutton");
    first.icon = "TestIcon";
    second.image = first.image;
    assert(typeof first.image === "object" && second.icon === first.image && shown(second).image === first.image);
});
