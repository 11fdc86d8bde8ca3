function makeTabs(parent, texts) {
    var panel = parent.add("tabbedpanel");
    texts.forEach(function (text) { panel.add("tab", undefined, text); });
    return panel;
}

test("tabs go into tabbed panels, and nothing else does", function () {
    var window = new Window("palette");
    each([["tabbedpanel", "button"], ["panel", "tab"], ["group", "tab"]], function (parent, child) {
        assertThrows(502, function () { window.add(parent).add(child); });
    });
    assertEqual(window.add("TabbedPanel").add("Tab { text: 'a' }").type, "tab");
});

test("the first tab is selected until a script selects another", function () {
    var panel = makeTabs(new Window("palette"), ["a", "b", "c"]), tabs = panel.children;
    assertEqual(panel.selection, tabs[0]);
    each([[2, tabs[2]], [tabs[1], tabs[1]], [null, null]], function (value, expected) {
        panel.selection = value;
        assertEqual(panel.selection, expected);
    });
});

test("only an enabled tab of its own can be selected", function () {
    var window = new Window("palette");
    var panel = makeTabs(window, ["a", "b"]), other = makeTabs(window, ["x"]);
    panel.children[1].enabled = false;
    var values = [-1, 1, 2, 1e12, "b", undefined, [panel.children[1]], [other.children[0]], [window], [window.graphics]];
    each(values, function (value) {
        assertThrows(19, function () { panel.selection = value; });
        assertEqual(panel.selection, panel.children[0]);
    });
});

test("a removed tab hands the selection to the first one that can take it", function () {
    var panel = makeTabs(new Window("palette"), ["a", "b", "c", "d"]);
    panel.find("b").enabled = false;
    panel.remove("a");
    assertEqual(panel.selection.text, "c");
    panel.remove("d");
    panel.remove("c");
    assertEqual(panel.selection, null);
    assertEqual(panel.add("tab"), panel.selection);
});

test("find gives the first tab with just that text", function () {
    var panel = makeTabs(new Window("palette"), ["One", "Two", "Two"]);
    assertEqual([panel.find("Two"), panel.find("two")], [panel.children[1], null]);
    assertThrows(20, function () { panel.find(); });
});

test("tabs always lie on top of each other and fill their panel", function () {
    var panel = makeTabs(new Window("palette"), ["a"]), tab = panel.selection;
    panel.orientation = "row";
    panel.alignChildren = tab.alignment = ["left", "top"];
    assertEqual([panel.orientation, panel.alignChildren, tab.alignment], ["stack", ["fill", "fill"], ["fill", "fill"]]);
});

test("a resource text turns panels into tabs", function () {
    var window = new Window("palette { tabs: Panel { type: 'tabbedpanel', text: 'Pages', "
        + "a: Panel { type: 'tab', text: 'A', ok: Button {} }, b: Panel { text: 'B', type: 'tab' } } }");
    var tabs = window.tabs;
    assertEqual([tabs.selection, tabs.find("B"), tabs.a.ok.type], [tabs.a, tabs.b, "button"]);
    window.show();
    assertEqual([shown(tabs).title, shown(tabs.b).text], ["Pages", "B"]);
    assertEqual(window.add("tabbedpanel { type: 'panel' }").selection, undefined);
});

test("showing a tab lays it out once and notifies each time", function () {
    var panel = makeTabs(new Window("palette"), ["a"]), tab = panel.selection, layouts = 0, shows = 0;
    tab.layout = { layout: function () { layouts++; } };
    tab.onShow = function () { shows++; };
    tab.hide();
    assertEqual([tab.show(), tab.visible, tab.show(), layouts, shows], [0, true, 0, 1, 2]);
    assertThrows(-33, function () { tab.close(); });

    tab.onShow = function () { panel.remove(tab); };
    assertThrows(-33, function () { tab.show(); });
});
