var ROW = 20, RED = 0xff0000;

// Shows a list with room for five rows. Its `log` collects the notifications.
function showList(type, items, properties) {
    var palette = new Window("palette"), list = palette.add(type, [0, 0, 200, 5 * ROW + 2], items, properties), log = [];
    list.onChange = function () { log.push(String(this.selection)); };
    list.onDoubleClick = function () { log.push("double"); };
    list.onExpand = function (item) { log.push("+" + item.text); };
    list.onCollapse = function (item) { log.push("-" + item.text); };
    list.takeLog = function () { return log.splice(0); };
    palette.show();
    list.itemSize = [100, ROW];
    activate(palette);
    return list;
}

function row(index, x) {
    return [x === undefined ? 100 : x, index * ROW + ROW / 2];
}

function numbers(count) {
    for (var texts = []; texts.length < count;)
        texts.push(String(texts.length));
    return texts;
}

function pressKeys(list, keys) {
    keys.forEach(function (key) { pressKey(list, key); });
}

test("each change of a single selection notifies once, whoever makes it", function () {
    var list = showList("listbox", ["a", "b", "c", "d"]);
    each([
        [function () { click(list, row(1)); }, ["b"]],
        [function () { list.selection = 1; }, []],
        [function () { list.selection = [2, 0]; }, ["c"]],
        [function () { pressKey(list, "Up"); }, ["b"]],
        [function () { list.items[0].selected = true; }, ["a"]],
        [function () { list.items[1].selected = false; }, []],
        [function () { list.notify(); }, ["a"]],
        [function () { list.items[0].enabled = false; }, ["null"]],
        [function () { doubleClick(list, row(0)); doubleClick(list, row(4)); }, []],
        [function () { doubleClick(list, row(3)); }, ["d", "double"]],
        [function () { list.remove(1); }, []],
        [function () { list.remove("d"); }, ["null"]],
    ], function (act, log) {
        act();
        settle();
        assertEqual(list.takeLog(), log);
    });
});

test("a multiple selection is added to by scripts, and follows Ctrl and Shift", function () {
    var list = showList("listbox", ["a", "b", "c", "d", "e"], { multiselect: true, numberOfColumns: 2 });
    list.items[2].enabled = false;
    list.selection = [4, 2];
    list.items[0].selected = true;
    click(list, row(3), "Shift");
    click(list, row(1), "Ctrl");
    list.items[0].selected = false;
    pressKey(list, "Ctrl+A");
    click(list, row(1));
    assertEqual(list.takeLog(), ["e", "a,e", "a,b,d", "a,d", "d", "a,b,d,e", "b"]);
    assertEqual([list.items[0].selected, list.items[1].selected, list.selection], [false, true, [list.items[1]]]);

    // A click on a disabled item leaves where the next Shift selection starts.
    each([[function () { click(list, row(4), "Shift"); }, "b,d,e"], [function () { pressKey(list, "Shift+Down"); }, "b,d"]],
        function (extend, selected) {
            click(list, row(1));
            click(list, row(2));
            extend();
            assertEqual(list.takeLog().pop(), selected);
        });
});

test("the keys start at the first item, pass over disabled ones and find a typed text", function () {
    var list = showList("listbox", ["one", "two", "three", "four"]);
    list.items[1].enabled = false;
    list.active = true;
    pressKeys(list, ["Down", "Down", "End", "Home", "F"]);
    assertEqual(list.takeLog(), ["one", "three", "four", "one", "four"]);
});

test("the list scrolls to what is selected or revealed, and stays put while items come and go", function () {
    var list = showList("listbox", numbers(100));
    function top() {
        click(list, row(0));
        return list.selection.text;
    }
    list.selection = 50;
    assertEqual(top(), "46");
    list.revealItem("20");
    assertEqual(top(), "20");
    list.add("item", "new", 0);
    list.add("item", "last");
    assertEqual(top(), "20");
    list.remove(1);
    list.remove(1);
    assertEqual(top(), "20");
    list.remove("20");
    assertEqual(top(), "21");
});

test("what was set before there was a widget is shown with it", function () {
    var window = new Window("palette { list: ListBox { bounds: [0, 0, 200, 102], properties: { multiselect: true } } }");
    var list = window.list;
    ["a", "b", "c"].forEach(function (text) { list.add("item", text, 0); });
    list.selection = 0;
    list.itemSize = [100, ROW];
    window.show();
    assertEqual(list.selection, [list.find("c")]);
    click(list, row(2), "Ctrl");
    assertEqual(String(list.selection), "c,a");
});

test("a sub-item that was filled before there was a widget is shown too", function () {
    var window = new Window("palette { list: ListBox { properties: { numberOfColumns: 2, items: ['a'] } } }");
    window.list.items[0].subItems[0].image = "SystemErrorIcon";
    window.show();
    assertEqual(window.list.itemSize.height, window.list.items[0].subItems[0].image.size[1] + 4);
});

test("the selection can be read after the dialog has closed", function () {
    var dialog = new Window("dialog"), list = dialog.add("listbox", undefined, ["a", "b"]);
    list.onDoubleClick = function () { dialog.close(); };
    whenIdle(function () { doubleClick(list, [5, list.itemSize.height + 5]); });
    dialog.show();
    assertEqual([list.selection.text, list.items[1].selected], ["b", true]);
});

test("nodes open and close by mouse, keys and script", function () {
    var tree = showList("treeview", ["a", "b"]), a = tree.items[0], inner = a.add("node", "inner");
    var leaf = inner.add("item", "leaf"), arrow = row(0, 6);
    each([
        [function () { click(tree, arrow); }, ["+a"]],
        [function () { doubleClick(tree, row(1)); }, ["inner", "+inner", "double"]],
        [function () { pressKeys(tree, ["Left", "Right", "Down"]); }, ["-inner", "+inner", "leaf"]],
        [function () { a.expanded = false; click(tree, row(1)); }, ["-a", "b"]],
        [function () { leaf.selected = true; a.expanded = true; }, ["leaf", "+a"]],
        [function () { a.add("item", "first", 0); assert(!a.expanded); }, []],
        [function () { a.enabled = false; click(tree, arrow); click(tree, row(1)); }, ["b"]],
        [function () { tree.selection = leaf; tree.remove(a); }, ["leaf", "null"]],
    ], function (act, log) {
        act();
        assertEqual(tree.takeLog(), log);
    });
});

test("a node can be filled when it is opened", function () {
    var tree = showList("treeview", ["a"]), calls = 0;
    tree.items[0].add("item", "...");
    tree.onExpand = function (node) {
        calls++;
        node.removeAll();
        node.add("item", "filled");
        node.expanded = true;
    };
    click(tree, row(0, 6));
    click(tree, row(1));
    assertEqual([calls, tree.takeLog()], [1, ["filled"]]);
});

test("a handler may empty or remove the list under the user's hand", function () {
    var actions = [
        function (tree) { doubleClick(tree, row(0)); },
        function (tree) { tree.active = true; pressKey(tree, "*"); },
        function (tree) { tree.items[0].items[0].selected = true; },
    ];
    each([function (tree) { tree.removeAll(); }, function (tree) { tree.parent.remove(tree); }], function (destroy) {
        each(actions, function (act) {
            var tree = showList("treeview", ["a", "b"]), calls = 0;
            tree.items[0].add("node", "inner").add("item", "leaf");
            tree.selection = tree.items[0];
            tree.onChange = tree.onExpand = function () { if (calls++ === 0) destroy(tree); };
            act(tree);
            settle();
            assert(calls > 0);
        });
    });
});

test("changed texts, check marks and colours are painted without further ado", function () {
    var list = showList("listbox", [""], { numberOfColumns: 2 }), item = list.items[0], g = list.graphics;
    g.font = "dialog-Bold:30";
    g.foregroundColor = g.newPen(0, [1, 0, 0], 1);
    g.backgroundColor = g.newBrush(0, [0, 0, 1]);
    var red = 0, blue = countPixels(list, 0x0000ff);
    assert(blue > 15000);
    each([item, item.subItems[0]], function (cell) {
        cell.text = "HH";
        assert(countPixels(list, RED) > red + 200);
        red = countPixels(list, RED);
    });
    var withoutMark = pixelAt(list, [3, 18]);
    item.checked = true;
    assert(pixelAt(list, [3, 18]) !== withoutMark);
    item.enabled = false;
    assertEqual(countPixels(list, RED), 0);
});

test("an item below a node paints its own row", function () {
    var tree = showList("treeview", ["a", "b"]), leaf = tree.items[0].add("item", ""), g = tree.graphics;
    g.font = "dialog-Bold:14";
    g.foregroundColor = g.newPen(0, [1, 0, 0], 1);
    tree.items[0].expanded = true;
    function leafRow() {
        for (var x = 0, pixels = []; x < 60; x++)
            pixels.push(pixelAt(tree, row(1, x)));
        return pixels.join();
    }
    var red = countPixels(tree, RED), plain = leafRow();
    leaf.text = "HH";
    assert(countPixels(tree, RED) > red + 50);
    var unchecked = leafRow();
    leaf.checked = true;
    assert(leafRow() !== unchecked && unchecked !== plain);
});

test("the preferred size has room for the largest item in every row, and for the titles", function () {
    var palette = new Window("palette"), measure = palette.graphics.measureString.bind(palette.graphics);
    var short = measure("a"), long = measure("a long text"), height = long.height + 4;
    var list = palette.add("listbox", undefined, ["a", "a long text", "a"]);
    assertEqual(list.preferredSize, [long.width + 8 + 4, 3 * height + 2 + 15]);

    var table = palette.add("listbox", undefined, ["a"],
        { numberOfColumns: 4, showHeaders: true, columnTitles: ["a long text"], columnWidths: [-1, 30] });
    table.items[0].subItems[0].text = "wider than its column";
    assertEqual(table.itemSize, [long.width + 8 + 30 + 9 + 7, height]);
    assert(table.preferredSize.height > 2 * height + 15 - 4);
    palette.show();
    assertThrows(-36, function () { table.columns.titles[0] = "X"; });
    assertEqual(table.columns.titles[0], "a long text");

    var tree = palette.add("treeview", undefined, ["a"]);
    tree.items[0].checked = false;
    assertEqual(tree.itemSize, [short.width + 8 + 10 + 16, Math.max(height, 18)]);
});

test("emptying a list gives up its selection, also one that a handler makes on the way", function () {
    each([{}, { multiselect: true }], function (properties) {
        var list = showList("listbox", numbers(6), properties), changes = [];
        list.items[4].selected = true;
        list.onChange = function () {
            changes.push(String(this.selection));
            if (changes.length === 1)
                this.items[1].selected = true;
        };
        list.removeAll();
        assertEqual([changes, list.items.length, list.selection], [["null", "1", "null"], 0, null]);
    });
});
