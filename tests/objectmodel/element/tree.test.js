function texts(list) {
    return Array.prototype.map.call(list, function (element) { return element.text; });
}

function addLabels(container, labels) {
    return labels.map(function (text) { return container.add("statictext", undefined, text); });
}

test("add takes a type word in any case, bounds and the class's arguments", function () {
    var w = new Window("palette"), group = w.add("Group");
    var button = group.add("BUTTON", [10, 20, 110, 50], "Go", { name: "go" });
    assertEqual([button.type, button.text, button.parent, button.window], ["button", "Go", group, w]);
    assertEqual([group.go, group.children.go, w.findElement("go"), w.parent], [button, button, button, null]);
    assertEqual([shown(button).text, shown(button).bounds], ["Go", [10, 20, 110, 50]]);
});

test("a failed add leaves no child and no name", function () {
    var w = new Window("palette");
    each([
        [503, []],
        [502, ["dial"]],
        [502, ["tab"]],
        [502, ["dialog"]],
        [19, ["button", [1, 2], "", { name: "half" }]],
        [19, ["group { properties: { name: 'half' }, a: Button { text: } }"]],
        [19, ["group { a: Button { indent: -1 } }"]],
        [19, ["button someName"]],
    ], function (code, args) {
        assertThrows(code, function () { w.add.apply(w, args); });
        assertEqual([w.children.length, w.half], [0, undefined]);
    });
    assertThrows(22, function () { new Button(); });
    assertThrows(502, function () { Window.add("button"); });
    Window.layout.layout(true);
    assertThrows(41, function () { Window.remove(0); });
});

test("an argument that removes the container while it is converted fails the add", function () {
    var w = new Window("palette"), group = w.add("group");
    assertThrows(45, function () {
        group.add("button", undefined, { toString: function () { w.remove(group); return "late"; } });
    });
});

test("containers cannot be nested without end", function () {
    var container = new Window("palette");
    assertThrows(27, function () {
        for (var i = 0; i < 10000; i++)
            container = container.add("group");
    });
});

test("a resource text builds a tree", function () {
    var w = new Window("dialog { text: 'Ask', row: Group { orientation: 'row',\n"
        + "yes: Button { text: 'Yes', properties: { name: 'ok' } }, data: { count: 2 } } }");
    assertEqual([w.text, w.row.orientation, w.row.yes, w.row.data.count], ["Ask", "row", w.row.ok, 2]);
    assertEqual([shown(w.row.yes).text, w.row.children.length], ["Yes", 1]);
    assertThrows(19, function () { new Window("dialog {\n a: Button { text 'x' } }"); }, "Error in line 2, at character offset");
});

test("remove takes an index, a child or a name, and the child is dead", function () {
    var w = new Window("palette"), other = new Window("palette");
    var labels = addLabels(w, ["a", "b", "c"]), named = w.add("button", undefined, "d", { name: "last" });
    each([[20, []], [41, [4]], [41, [-1]], [19, [other.add("button")]], [19, ["nobody"]]], function (code, args) {
        assertThrows(code, function () { w.remove.apply(w, args); });
    });
    w.remove(0);
    w.remove(labels[2]);
    w.remove("last");
    assertEqual([texts(w.children), w.last], [["b"], undefined]);
    assertThrows(45, function () { return named.text; });
});

test("a name stays with the child that took it last", function () {
    var w = new Window("palette");
    var first = w.add("button", undefined, "", { name: "twin" });
    w.twin = w.add("button", undefined, "second", { name: "twin" });
    w.remove(first);
    assertEqual(w.twin.text, "second");
});

test("a children collection shrinks with removals and does not grow", function () {
    var w = new Window("palette"), group = w.add("group"), labels = addLabels(group, ["a", "b", "c"]);
    var before = group.children;
    addLabels(group, ["d"]);
    group.remove(labels[1]);
    assertEqual([texts(before), texts(group.children), before[2]], [["a", "c"], ["a", "c", "d"], undefined]);
    w.remove(group);
    assertThrows(45, function () { return before.length; });
});

test("a child keeps its window alive, and cycles through elements are collected", function () {
    var button = (function () {
        var w = new Window("dialog", "Kept"), ok = w.add("button", undefined, "OK");
        w.ok = w.defaultElement = ok;
        ok.owner = w;
        ok.onClick = function () { w.close(); };
        ok.addEventListener("click", function () { return w; });
        w.layout = { layout: function () { return w; } };
        return ok;
    })();
    gc();
    assertEqual(button.window.text, "Kept");
});
