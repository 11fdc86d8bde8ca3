// Shows a dialog with an OK and a Cancel button, lets `act` use it, and returns the result; 0 if it stays open.
function runDialog(act) {
    var dialog = new Window("dialog");
    var ok = dialog.add("button", undefined, "OK"), cancel = dialog.add("button", undefined, "Cancel");
    var isClosing = false;
    dialog.onClose = function () { isClosing = true; };
    whenIdle(function () {
        act(ok, cancel);
        if (!isClosing)
            dialog.close(0);
    });
    return dialog.show();
}

test("the default and the cancel button close their dialog unless a handler succeeds", function () {
    assertEqual(runDialog(function (ok) { click(ok); }), 1);
    assertEqual(runDialog(function (ok, cancel) { click(cancel); }), 2);
    assertEqual(runDialog(function (ok) { ok.notify("onClick"); }), 1);
    assertEqual(runDialog(function (ok) { ok.onClick = function () {}; click(ok); }), 0);
    assertEqual(runDialog(function (ok) { ok.onClick = function () { throw new Error("no"); }; click(ok); }), 1);
    assertEqual(takeHandlerErrors().length, 1);
});

test("a click notifies once, closes no palette, and does nothing while the button is disabled", function () {
    var palette = new Window("palette"), ok = palette.add("button", undefined, "OK"), clicks = 0;
    palette.defaultElement = ok;
    palette.show();
    click(ok);
    assert(palette.visible);
    ok.onClick = function () { clicks++; };
    click(ok);
    ok.enabled = false;
    click(ok);
    assertEqual(clicks, 1);
});

test("a button is as large as its text needs in its own font, and at least 80 wide", function () {
    var palette = new Window("palette"), text = "Rather a long label";
    var empty = palette.add("button"), large = palette.add("button", undefined, text);
    large.graphics.font = "dialog:40";
    palette.show();
    var extent = large.graphics.measureString(text);
    assertEqual(empty.size.width, 80);
    assertEqual(large.size, [extent.width + 28, extent.height + 12]);
});

test("a mnemonic focuses its button or tells its handler, while the button can be used", function () {
    var palette = new Window("palette"), group = palette.add("group"), told = 0;
    var other = palette.add("button", undefined, "R&&D"), save = group.add("button", undefined, "S&ave");
    palette.show();
    activate(palette);
    function focusesSave(key) {
        other.active = true;
        pressKey(palette, key);
        return save.active;
    }
    assert(focusesSave("Alt+A"));
    assert(!focusesSave("Alt+S"));

    save.onShortcutKey = function () { told++; };
    assert(!focusesSave("Alt+A"));
    each([[save, "enabled"], [save, "visible"], [group, "visible"]], function (element, property) {
        element[property] = false;
        focusesSave("Alt+A");
        element[property] = true;
    });
    save.text = "Save";
    focusesSave("Alt+A");
    assertEqual([told, save.shortcutKey], [2, "A"]);
});

test("the text takes the colour of the pen for the button's state, until that is cleared", function () {
    var palette = new Window("palette"), button = palette.add("button", undefined, "HHH"), g = button.graphics;
    g.font = "dialog-Bold:30";
    g.foregroundColor = g.newPen(0, [1, 0, 0], 1);
    g.disabledForegroundColor = g.newPen(0, [0, 0, 1], 1);
    palette.show();
    assert(countPixels(button, 0xff0000) > 200);
    button.enabled = false;
    assert(countPixels(button, 0x0000ff) > 200);
    g.disabledForegroundColor = null;
    assertEqual(countPixels(button, 0x0000ff) + countPixels(button, 0xff0000), 0);
});
