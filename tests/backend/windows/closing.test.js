// Shows a dialog with the buttons `ok` and `cancel`, lets the user act on it, and gives the result.
function runDialog(act, properties) {
    var dialog = new Window("dialog", "", undefined, properties);
    dialog.ok = dialog.add("button", undefined, "OK");
    dialog.cancel = dialog.add("button", undefined, "Cancel");
    dialog.asked = 0;
    dialog.onClose = function () {
        dialog.asked++;
        return !dialog.vetoes;
    };
    whenIdle(function () { act(dialog); });
    return [dialog.show(), dialog.asked];
}

test("each way of closing a dialog gives its result, and asks onClose as often as it should", function () {
    each([
        [function (d) { click(d.ok); }, [1, 1]],
        [function (d) { pressKey(d, "Return"); }, [1, 1]],
        [function (d) { pressKey(d, "Esc"); }, [2, 1]],
        [function (d) { clickCloseBox(d); }, [2, 1]],
        [function (d) { d.close(3); }, [3, 1]],
        [function (d) { d.hide(); }, [0, 0]],
        [function (d) { d.vetoes = true; d.close(4); }, [4, 1]],
        [function (d) { d.vetoes = true; d.cancelElement = null; pressKey(d, "Esc"); }, [2, 1]],
        [function (d) { d.vetoes = true; clickCloseBox(d); d.close(d.visible ? 7 : 8); }, [7, 2]],
        [function (d) { d.ok.enabled = false; pressKey(d, "Return"); d.close(9); }, [9, 1]],
        [function (d) { d.remove(d.ok); gc(); pressKey(d, "Return"); d.close(9); }, [9, 1]],
        [function (d) { d.remove(d.cancel); gc(); pressKey(d, "Esc"); }, [2, 1]]
    ], function (act, expected) {
        assertEqual(runDialog(act), expected, act.toString());
    });
});

test("a window that its onShow handler hides or closes stays hidden, and a dialog does not wait for the user", function () {
    function hide(w) { w.hide(); }
    function close(w) { w.close(5); }
    each([["dialog", hide, 0], ["dialog", close, 5], ["palette", hide, 0], ["palette", close, 0]], function (type, act, result) {
        var window = new Window(type);
        window.onShow = function () { act(window); };
        var shown = window.show();
        settle();
        assertEqual([shown, window.visible], [result, false], type + " " + act.name);
    });
});

test("a dialog that nobody moves is told no move while it goes on screen, and its user can close it", function () {
    var dialog = new Window("dialog"), told = [];
    dialog.onMove = dialog.onResize = function () {
        told.push(dialog.visible);
        dialog.hide();
    };
    whenIdle(function () { clickCloseBox(dialog); });
    assertEqual([dialog.show(), told], [2, []]);
});

test("the close key needs its modifiers", function () {
    assertEqual(runDialog(function (dialog) {
        pressKey(dialog, "W");
        assert(dialog.visible);
        pressKey(dialog, "Ctrl+W");
    }, { closeOnKey: "Ctrl+W" })[0], 2);
});

test("a dialog that closes in onShow returns, and can be shown again with working controls", function () {
    var dialog = new Window("dialog"), ok = dialog.add("button", undefined, "OK");
    dialog.onShow = function () { dialog.close(); };
    dialog.show();
    dialog.onShow = undefined;
    whenIdle(function () { click(ok); });
    assertEqual(dialog.show(), 1);
});

test("Return presses an OK button that came after the dialog's first showing", function () {
    var dialog = new Window("dialog");
    dialog.onShow = function () { dialog.close(); };
    dialog.show();
    dialog.onShow = undefined;
    dialog.add("button", undefined, "OK");
    whenIdle(function () {
        pressKey(dialog, "Return");
        if (dialog.visible)
            dialog.close(9);
    });
    assertEqual(dialog.show(), 1);
});

test("closing the outer of two dialogs waits for the inner one", function () {
    var order = [];
    order.push(runDialog(function (outer) {
        order.push(runDialog(function (inner) {
            assert(!outer.enabled && inner.enabled);
            outer.close(5);
            inner.close(6);
        })[0]);
    })[0]);
    assertEqual(order, [6, 5]);
});

test("a palette honours a veto, and its keys press its buttons", function () {
    var palette = new Window("palette"), log = [];
    palette.defaultElement = palette.add("button");
    palette.cancelElement = palette.add("button");
    palette.defaultElement.onClick = function () { log.push("default"); };
    palette.cancelElement.onClick = function () { log.push("cancel"); };
    palette.onClose = function () { return log.length > 0; };
    palette.show();
    clickCloseBox(palette);
    palette.close();
    assert(palette.visible);

    pressKey(palette, "Enter");
    pressKey(palette, "Esc");
    assertEqual(log, ["default", "cancel"]);
    clickCloseBox(palette);
    assert(!palette.visible);
});

test("a window on screen is not collected", function () {
    new Window("palette", "Unreferenced").show();
    gc();
    Window.find("palette", "Unreferenced").close();
});

test("a dialog keeps its type between its showings", function () {
    var dialog = new Window("dialog");
    dialog.onShow = function () { dialog.close(3); };
    assertEqual(dialog.show(), 3);
    assertThrows(1, function () { dialog.type = "palette"; });
    assertEqual([dialog.type, dialog.show()], ["dialog", 3]);
});
