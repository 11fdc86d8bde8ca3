// Three pages, each with a field; `changes` collects the text of the selection at every onChange.
function showTabs() {
    var window = new Window("palette"), tabs = window.add("tabbedpanel");
    ["A", "B", "C"].forEach(function (name) { tabs.add("tab", undefined, name).add("edittext").characters = 20; });
    tabs.changes = [];
    tabs.onChange = function () { this.changes.push(this.selection && this.selection.text); };
    window.show();
    activate(window);
    return tabs;
}

function clickAlongTheTabs(tabs) {
    for (var x = 5; x < tabs.size.width; x += 12)
        click(tabs, [x, 12]);
}

test("a click on another tab that is enabled selects its page, once", function () {
    var tabs = showTabs();
    tabs.children[1].enabled = false;
    clickAlongTheTabs(tabs);
    assertEqual(tabs.changes, ["C"]);

    click(tabs.children[2].children[0]);
    type(tabs, "x");
    assertEqual([tabs.children[0].children[0].text, tabs.children[2].children[0].text], ["", "x"]);
});

test("the arrow keys switch pages while the tabs have the focus, and Tab leads into the page", function () {
    var tabs = showTabs();
    tabs.children[1].hide();
    tabs.active = true;
    ["Left", "Right", "Right", "Left", "Tab", "Right"].forEach(function (key) { pressKey(tabs, key); });
    type(tabs, "x");
    assertEqual([tabs.changes, tabs.children[0].children[0].text], [["C", "A"], "x"]);
});

test("the selection leaves a page that can no longer be selected, and only then", function () {
    each([
        [function (tabs) { tabs.selection = 2; }, "C", []],
        [function (tabs) { tabs.notify(); }, "B", ["B"]],
        [function (tabs) { tabs.selection.enabled = false; }, "A", ["A"]],
        [function (tabs) { tabs.children[0].hide(); tabs.selection.visible = false; }, "C", ["C"]],
        [function (tabs) { tabs.remove(1); }, "A", ["A"]],
        [function (tabs) { tabs.remove(0); }, "B", []],
        [function (tabs) { tabs.remove(0); tabs.remove(0); tabs.remove(0); }, null, ["C", null]],
        [function (tabs) { tabs.hide(); tabs.show(); tabs.enabled = false; tabs.enabled = true; }, "B", []],
        [function (tabs) { tabs.selection = null; clickAlongTheTabs(tabs); }, "C", ["A", "B", "C"]]
    ], function (act, selected, changes) {
        var tabs = showTabs();
        tabs.selection = 1;
        act(tabs);
        assertEqual([tabs.selection && tabs.selection.text, tabs.changes], [selected, changes]);
    });
});

test("a handler may remove the tabbed panel", function () {
    each([clickAlongTheTabs, function (tabs) { tabs.remove(0); }], function (act) {
        var tabs = showTabs(), window = tabs.window;
        tabs.onChange = function () { window.remove(tabs); };
        assertThrows(45, function () { act(tabs); tabs.size; });
    });
});

test("pages fill what the frame and the title leave, and long tabs widen the frame", function () {
    var window = new Window("palette"), tabs = window.add("tabbedpanel"), page = tabs.add("tab", undefined, "A");
    var content = page.add("group"), wide = window.add("tabbedpanel"), name = "A name that is far longer than the page";
    wide.add("tab", undefined, name);
    content.preferredSize = [177, 106];
    window.show();
    assertEqual([tabs.size, page.size], [[200, 150], [187, 116]]);
    assert(wide.size.width > wide.graphics.measureString(name).width + 42);
    assertEqual(wide.children[0].size.width, wide.size.width - 13);

    tabs.title = "A title above the tabs";
    tabs.titleLayout = { alignment: ["center", "top"], spacing: 0 };
    content.size = content.preferredSize = [150, 50];
    content.layout = null;
    window.layout.layout(true);
    assertEqual([tabs.size.width, page.size], [173, [160, 60]]);
    assertEqual(page.windowBounds.right, tabs.windowBounds.right - 7);
    assertEqual(page.windowBounds.bottom, tabs.windowBounds.bottom - 6);
    assertThrows(-33, function () { tabs.add("panel"); });
});
