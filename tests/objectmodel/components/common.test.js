test("good values are stored in their normal form", function () {
    var group = new Window("palette").add("group"), button = group.add("button");
    each([
        [button, "alignment", "left", "left"],
        [button, "alignment", [Quorvel.Alignment.LEFT, "top"], ["LEFT", "top"]],
        [button, "indent", "12", 12],
        [button, "helpTip", null, ""],
        [button, "enabled", 0, false],
        [button, "textDirection", "rtl", 1],
        [button, "textDirection", undefined, null],
        [button, "shortcutKey", "s", "S"],
        [button, "shortcutKey", "F4", "F4"],
        [group, "alignChildren", ["fill", "top"], ["fill", "top"]],
        [group, "margins", 3, [3, 3, 3, 3]],
        [group, "spacing", 7.9, 7],
        [group, "layout", null, null],
    ], function (element, property, value, stored) {
        element[property] = value;
        assertEqual(element[property], stored);
    });
});

test("bad values fail and change nothing", function () {
    var group = new Window("palette").add("group"), button = group.add("button");
    each([
        [button, "alignment", ["left"], 19],
        [button, "alignment", [9, 1], 19],
        [button, "indent", -1, 41],
        [button, "indent", 2.5, 41],
        [button, "layoutDirection", "up", 19],
        [button, "layoutDirection", 2, 19],
        [button, "properties", 5, 47],
        [button, "type", "checkbox", 1],
        [button, "parent", null, 2],
        [button, "graphics", null, 2],
        [button, "shortcutKey", "no key", 19],
        [button, "shortcutKey", "", 19],
        [group, "alignChildren", ["a", "b", "c"], 19],
        [group, "layout", 5, 21],
    ], function (element, property, value, code) {
        var before = element[property];
        assertThrows(code, function () { element[property] = value; });
        assertEqual(element[property], before);
    });
});

test("a container has the framework's layout settings until it is given its own", function () {
    var w = new Window("palette"), group = w.add("group");
    assertEqual([w.orientation, w.spacing, w.margins, w.alignChildren], ["column", 15, [15, 15, 15, 15], "center"]);
    assertEqual([group.orientation, group.spacing, group.margins], ["row", 10, [0, 0, 0, 0]]);
    group.margins.left = 4;
    group.margins.top = 5;
    assertEqual([group.margins, w.add("group").margins], [[4, 5, 0, 0], [0, 0, 0, 0]]);
});

test("one control of a window is active at a time", function () {
    var w = new Window("palette"), first = w.add("button"), second = w.add("group").add("edittext");
    first.active = true;
    second.active = true;
    assertEqual([first.active, second.active, shown(first).active], [false, true, false]);
});

test("notify calls the default or the named handler, unless the control is disabled", function () {
    var button = new Window("palette").add("button"), calls = [];
    button.onClick = function () { calls.push(this === button); };
    button.onOther = function (detail) { calls.push(detail); };
    button.notify();
    button.notify("onOther", 7);
    button.notify("onNothing");
    button.enabled = false;
    button.notify();
    assertEqual(calls, [true, 7]);
});

test("toSource lists the properties that were given", function () {
    var source = new Window("palette").add("button", undefined, "Go").toSource();
    assert(/^button \{ .*type:button.*text:Go.* \}$/.test(source) && !/helpTip/.test(source), source);
});
