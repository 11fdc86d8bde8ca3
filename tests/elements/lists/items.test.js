function newList(type, items, properties) {
    return new Window("palette").add(type, undefined, items, properties);
}

function listOf(list, property) {
    return Array.prototype.map.call(list.items, function (item) { return item[property]; });
}

test("an items array makes items, separators or nodes; the creation property comes first", function () {
    each([["dropdownlist", ["item", "separator", "item"]], ["listbox", ["item", "item", "item"]],
          ["treeview", ["node", "node", "node"]]], function (type, types) {
        var list = newList(type, ["-", 3], { items: ["one"] });
        assertEqual(listOf(list, "text"), ["one", "-", "3"]);
        assertEqual(listOf(list, "type"), types);
    });
});

test("a list in nested resource texts gets its items once", function () {
    var window = new Window("palette { g: Group { list: ListBox { properties: { items: ['a', 'b'] } } } }",
        "Title", undefined, { name: "again" });
    assertEqual(listOf(window.g.list, "text"), ["a", "b"]);
});

test("add inserts at an index, and find, index and the conversions follow", function () {
    var list = newList("listbox", ["b"]);
    list.add("item", "a", 0);
    list.add("item", "b", 99);
    list.add("item { text: 'c', checked: true }", "ignored", 0);
    assertEqual(listOf(list, "text"), ["a", "b", "b", "c"]);
    assertEqual(listOf(list, "index"), [0, 1, 2, 3]);
    assertEqual([list.find("b").index, list.find("B"), list.items[3].checked], [1, null, true]);
    assertEqual([String(list.items[3]), Number(list.items[3])], ["c", 3]);
});

test("items added and removed at either end keep their order and their indices", function () {
    each(["listbox", "dropdownlist", "treeview"], function (type) {
        var list = newList(type, ["m"]);
        list.add("item", "b", 0);
        list.add("item", "a", 0);
        list.add("item", "z");
        list.remove(0);
        list.add("item", "a", 0);
        list.add("item", "n", 3);
        list.remove(list.items[0]);
        list.remove(0);
        list.add("item", "l", 0);
        assertEqual([listOf(list, "text").join(""), listOf(list, "index"), list.find("n").index],
            ["lmnz", [0, 1, 2, 3], 2]);
        list.removeAll();
        list.add("item", "x", 0);
        list.add("item", "w", 0);
        assertEqual(listOf(list, "text"), ["w", "x"]);
    });
});

test("bad arguments fail and change nothing", function () {
    var list = newList("listbox", ["a"]), tree = newList("treeview", ["a"]), other = newList("treeview", ["a"]);
    each([
        [504, function () { list.add(); }],
        [502, function () { list.add("node", "x"); }],
        [502, function () { tree.add("separator"); }],
        [502, function () { tree.items[0].add("button"); }],
        [41, function () { list.add("item", "x", -1); }],
        [20, function () { list.find(); }],
        [20, function () { list.remove(); }],
        [41, function () { list.remove(1); }],
        [19, function () { list.remove(tree.items[0]); }],
        [20, function () { list.revealItem(undefined); }],
        [19, function () { list.revealItem("missing"); }],
        [-33, function () { list.revealItem(0); }],
        [505, function () { list.selection = tree.items[0]; }],
        [505, function () { list.selection = [0, {}]; }],
        [505, function () { tree.selection = other.items[0]; }],
        [41, function () { newList("listbox", [], { numberOfColumns: 2e9 }); }],
    ], assertThrows);
    list.remove("missing");
    assertEqual([list.items.length, list.selection, tree.selection], [1, null, null]);
});

test("only a node holds items, and an item has no layout properties", function () {
    var tree = newList("treeview", ["node"]), leaf = tree.items[0].add("item", "leaf");
    assertEqual([typeof leaf.add, typeof tree.items[0].add, leaf.helpTip, leaf.justify], ["undefined", "function", undefined, undefined]);
    assertEqual([leaf.parent, tree.find("leaf")], [tree.items[0], null]);

    var window = new Window("palette { tree: TreeView { a: ListItem { type: 'node', b: ListItem { text: 'b' } } } }");
    assertEqual(window.tree.items[0].items[0].text, "b");
});

test("a selection waits for the widget, skips what cannot be selected, and loses removed items", function () {
    var list = newList("listbox", ["a", "b", "c"], { multiselect: true }), a = list.items[0], c = list.items[2];
    list.items[1].enabled = false;
    list.selection = "2";
    each([5, -1, 1, "c", undefined], function (index) { list.selection = index; });
    assertEqual(list.selection, c);
    list.selection = [0, 1, c, 9];
    assertEqual(list.selection, [a, c]);
    list.remove(a);
    assertEqual(list.selection, [c]);
    list.removeAll();
    assertEqual(list.selection, null);

    var tree = newList("treeview", ["a"]);
    tree.selection = 0;
    assertEqual(tree.selection, null);
});

test("the columns have a fixed length, and each further one gives an item a sub-item", function () {
    var list = newList("listbox", ["a"], { numberOfColumns: 3, columnTitles: ["A", "B", "C", "D"], columnWidths: [20] });
    list.columns.titles.length = 1;
    assertEqual(list.columns.titles, ["A", "B", "C"]);
    assertEqual(list.columns.preferredWidths, [20, undefined, undefined]);
    assertThrows(2, function () { list.columns.visible[3] = true; });

    var item = list.items[0], cell = item.subItems[1];
    cell.text = "c";
    assertEqual([item.subItems.length, String(item.subItems[1]), cell.parent], [2, "c", item]);
    list.remove(item);
    assertThrows(45, function () { return cell.text; });

    each([undefined, 1, -3, "3", NaN], function (count) {
        assertEqual(newList("listbox", ["a"], { numberOfColumns: count }).items[0].subItems, []);
    });
});

test("itemSize stores itself back and sets the preferred size", function () {
    var list = newList("listbox", ["a", "b", "c"]), dropDown = newList("dropdownlist", ["a", "b", "c"]);
    list.itemSize.width = 50;
    list.itemSize.height = 12;
    dropDown.itemSize = list.itemSize;
    assertEqual([list.preferredSize, dropDown.preferredSize], [[50, 36], [50, 12]]);
});
