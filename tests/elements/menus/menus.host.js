// Runs with the menus of tests/support/host/HostMenus.h.

var original = "File (Open, Print, Recent (First)), Help";

test("the host's items are found once, and show the host's values", function () {
    var print = MenuElement.find("Print");
    assertEqual(MenuElement.find("Print"), print);
    assertEqual([print.id, print.type, print.text, print.enabled], ["Print", "command", "Print", false]);
    assertEqual([MenuElement.id, MenuElement.find("Help").type, MenuElement.find("Nothing")], ["menubar", "menu", null]);
    assertThrows(502, function () { new Window("dialog").add("menu"); });
});

test("an item goes where its phrase says", function () {
    each([
        ["command", "---after Print--", "File (Open, Print, |X|, Recent (First)), Help"],
        ["command", "before First", "File (Open, Print, Recent (X, First)), Help"],
        ["command", "- AT THE END OF  File ", "File (Open, Print, Recent (First), |X), Help"],
        ["menu", "at the beginning of File-", "File (X|, Open, Print, Recent (First)), Help"],
        ["menu", "-before Help-", "File (Open, Print, Recent (First)), X, Help"],
        ["menu", "at the end of menubar", original + ", X"],
    ], function (type, phrase, expected) {
        var item = new MenuElement(type, "$$$/Menu/X=X", phrase);
        assertEqual(hostMenus(), expected);
        assertEqual([item.type, item.location], [type, /(\w+)\W*$/.exec(phrase)[1]]);
        assert(/^__ID__\d+$/.test(item.id), item.id);
        item.remove();
    });
    assertEqual(hostMenus(), original);
});

test("a refused item leaves nothing behind", function () {
    each([
        ["command", "beside Open"], ["command", ""], ["command", "after Nothing"], ["command", "at the end of Open"],
        ["command", "after Help"], ["menu", "after menubar"], ["menu", "at the end of mine"], ["popupmenu", "after Open"],
    ], function (type, phrase) {
        assertThrows(19, function () { new MenuElement(type, "X", phrase, "mine"); }, phrase);
        assertEqual(MenuElement.find("mine"), null);
    });
    assertThrows(20, function () { new MenuElement("command", "X"); });
    assertThrows(20, function () { new MenuElement("command", "X", "after Open", "Print"); }, "Print");
    assertEqual([hostMenus(), MenuElement.find("Print").text], [original, "Print"]);
});

test("values reach the host, and a handler outlives the script's reference", function () {
    var selections = [];
    new MenuElement("command", "Save", "at the end of Help", "save").onSelect = function (detail) { selections.push(detail); };
    gc();
    var save = MenuElement.find("save");
    save.checked = 1;
    save.shortcutKey = "ctrl+s";
    assertThrows(19, function () { save.shortcutKey = "ctrl+nothing"; });
    assertEqual([hostMenus(), save.shortcutKey], [original + " (Save*<Ctrl+S>)", "ctrl+s"]);

    save.notify("onSelect", 1);
    save.enabled = false;
    save.notify("onSelect", 2);
    save.enabled = true;
    save.onSelect = save.remove;
    save.notify();
    assertEqual([selections, hostMenus()], [[1], original]);
});

test("only a pop-up menu can be shown", function () {
    var popup = new MenuElement("popupmenu", "Options");
    new MenuElement("command", "One", "at the end of " + popup.id);
    popup.show(10, 20);
    assertEqual(lastPopup(), "Options (One) at 10, 20");
    assertThrows(41, function () { popup.show(0.5, 0); });
    assertThrows(1, function () { MenuElement.find("File").show(10, 20); }, "popupmenu");
});

test("submenus cannot be nested without end", function () {
    var menu = new MenuElement("popupmenu", "Deep");
    assertThrows(27, function () {
        for (var depth = 0; depth < 1000; depth++)
            menu = new MenuElement("menu", "Deeper", "at the end of " + menu.id);
    });
});

test("removing a menu ends its descendants, but the menu bar stays", function () {
    var first = MenuElement.find("First"), added = new MenuElement("command", "X", "after First", "added");
    MenuElement.find("File").remove();
    MenuElement.remove();
    assertEqual([hostMenus(), MenuElement.find("added"), MenuElement.find("First")], ["Help", null, null]);
    each([first, added], function (item) { assertThrows(45, function () { item.text; }); });
});
