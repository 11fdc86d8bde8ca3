var ILLEGAL = "It is illegal to hide a dialog window then show it again";

test("a window takes its type, title, bounds and creation properties", function () {
    var w = new Window("palette", "Tools", [10, 20, 210, 120], { resizeable: true });
    assertEqual([w.type, w.text, w.bounds, w.properties.resizeable, w.visible], ["palette", "Tools", [10, 20, 210, 120], true, false]);
    each([
        [20, undefined, undefined],
        [19, "button", "Invalid Window type specification (button)"],
        [19, " dialog", "Invalid Window type specification"],
        [19, "dialog named", "Invalid resource format. Error: "],
    ], function (code, specification, text) {
        assertThrows(code, function () { new Window(specification); }, text);
    });
    assertThrows(19, function () { new Window("dialog", "", [1]); });
});

test("a dialog returns how it was ended", function () {
    each([
        [2, function () {}],
        [5, function () { this.close(5); }],
        [0, function () { this.close(); }],
        [0, function () { this.hide(); }],
        [0, function () { this.visible = false; }],
    ], function (result, ending) {
        var dialog = new Window("dialog");
        dialog.whileModal = ending;
        assertEqual(dialog.show(), result);
    });
});

test("a dialog finds its default and cancel buttons, and forgets removed ones", function () {
    var dialog = new Window("dialog"), row = dialog.add("group");
    row.add("button", undefined, "OK");
    var named = row.add("button", undefined, "Save", { name: "ok" }), cancel = row.add("button", undefined, "CANCEL");
    dialog.whileModal = function () {
        assertEqual([dialog.defaultElement, dialog.cancelElement, shown(dialog).defaultText], [named, cancel, "Save"]);
        dialog.remove(row);
        assertEqual([dialog.defaultElement, shown(dialog).defaultText], [undefined, undefined]);
    };
    dialog.show();
});

test("a dialog without an OK button looks for one again at its next showing", function () {
    var dialog = new Window("dialog"), seen = [];
    dialog.whileModal = function () { seen.push([dialog.defaultElement, shown(dialog).defaultText]); dialog.close(); };
    dialog.show();
    var ok = dialog.add("button", undefined, "OK");
    dialog.show();
    assertEqual(seen, [[undefined, undefined], [ok, "OK"]]);
});

test("a handler that shows its palette again hears in its own try when that nests too deeply", function () {
    var palette = new Window("palette"), caught = [];
    palette.onShow = function () {
        try {
            palette.show();
        } catch (e) {
            caught.push(e.number);
        }
    };
    palette.show();
    assertEqual(caught, [27]);
});

test("a dialog can be shown again", function () {
    var dialog = new Window("dialog"), field = dialog.add("edittext", undefined, "first"), seen = [];
    dialog.add("button", undefined, "OK");
    dialog.whileModal = function () {
        seen.push([dialog.visible, shown(field).text, shown(dialog).defaultText, dialog.children.length]);
        dialog.hide();
    };
    dialog.show();
    assertEqual([dialog.visible, shown(dialog)], [false, null]);
    assertThrows(-36, function () { dialog.update(); });
    field.text = "second";
    var late = dialog.add("button", undefined, "Late");
    dialog.visible = true;
    assertEqual(seen, [[true, "first", "OK", 2], [true, "second", "OK", 3]]);
    assertEqual(shown(late).text, "Late");
});

test("nested dialogs disable and enable the right windows", function () {
    var palette = new Window("palette"), off = new Window("palette"), outer = new Window("dialog"), inner, late;
    function enabled() {
        return [palette, off, outer, inner, late].map(function (w) { return w.enabled; });
    }
    off.enabled = false;
    outer.whileModal = function () {
        inner = new Window("dialog");
        late = new Window("palette");
        assertEqual(enabled(), [false, false, true, false, false]);
        inner.whileModal = function () {
            assertEqual(enabled(), [false, false, false, true, false]);
            assertThrows(1, function () { inner.show(); }, ILLEGAL);
            assertThrows(1, function () { outer.show(); }, ILLEGAL);
        };
        inner.show();
        assertEqual(enabled(), [false, false, true, true, false]);
    };
    outer.show();
    assertEqual(enabled(), [true, false, true, true, true]);
});

test("the first showing sizes, centres and clamps a window; later ones leave it alone", function () {
    var w = new Window("palette"), shows = 0;
    w.add("button", undefined, "1234567890");
    w.onShow = function () { shows++; };
    assertEqual([w.show(), w.visible, w.size, w.frameLocation], [0, true, [100, 44], [450, 378]]);
    w.hide();
    var late = w.add("button", undefined, "late");
    w.show();
    assertEqual([shows, late.bounds], [2, undefined]);

    var huge = new Window("window", "", [0, 0, 5000, 100]);
    huge.show();
    assertEqual(huge.size, [950, 100]);
});

test("a window on screen is not collected", function () {
    new Window("palette", "Lonely").show();
    gc();
    assertEqual(Window.find("palette", "Lonely").visible, true);
});
