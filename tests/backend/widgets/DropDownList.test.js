var RED = 0xff0000, GREEN = 0x00ff00;
var red = File(testFile("support/images/red-32x16.png")), green = File(testFile("support/images/green-8x8.png"));

// Shows a drop-down list that has the focus, above room for its pop-up. Its log collects the selection at each change.
function showList(items) {
    var palette = new Window("palette"), list = palette.add("dropdownlist", undefined, items), log = [];
    list.onChange = function () { log.push(String(this.selection)); };
    list.takeLog = function () { return log.splice(0); };
    palette.add("group", [0, 0, 100, 100]);
    palette.show();
    activate(palette);
    list.active = true;
    return list;
}

function pressKeys(list, keys) {
    keys.forEach(function (key) { pressKey(list, key); });
}

// Where a row of the open pop-up is.
function row(list, index) {
    return [10, list.size.height + (index + 0.5) * list.itemSize.height];
}

test("a script's selection notifies once, and only when it is a change", function () {
    var list = showList(["One", "-", "Two", "Off"]);
    list.items[3].enabled = false;
    each([
        [null, "null", []], [0, "One", ["One"]], [0, "One", []], [1, "One", []], [3, "One", []],
        [[2, 0], "Two", ["Two"]], [null, "null", ["null"]], [list.items[2], "Two", ["Two"]]
    ], function (value, selected, log) {
        list.selection = value;
        assertEqual([String(list.selection), list.takeLog()], [selected, log]);
    });
    list.items[0].selected = true;
    assertEqual([list.items[0].selected, list.items[2].selected], [true, false]);
    list.notify("onChange");
    list.items[0].enabled = false;
    assertEqual(list.takeLog(), ["One", "One", "null"]);
});

test("the selection stays with its item as others come and go, and leaves with it", function () {
    var list = showList(["One", "Two", "Three"]);
    list.selection = 1;
    list.add("item", "Zero", 0);
    list.remove("One");
    list.remove("Three");
    list.add("item", "Four");
    assertEqual([list.selection.index, list.takeLog()], [1, ["Two"]]);
    pressKeys(list, ["Up", "End"]);
    list.remove("Four");
    list.removeAll();
    list.add("item", "Five");
    assertEqual([list.selection, list.takeLog()], [null, ["Zero", "Four", "null"]]);
});

test("the closed list shows the selected item's image, and nothing once that is removed", function () {
    var list = showList(["A long first item", "Second"]);
    list.items[0].image = list.items[1].image = red;
    list.window.layout.layout(true);
    assertEqual(countPixels(list, RED), 0);
    list.selection = 0;
    assertEqual(countPixels(list, RED), 32 * 16);
    list.remove(0);
    assertEqual(countPixels(list, RED), 0);
    list.selection = 0;
    list.items[0].image = Quorvel.newImage(red, green);
    list.enabled = false;
    assertEqual([countPixels(list, RED), countPixels(list, GREEN)], [0, 8 * 8]);
});

test("the arrow keys step over what cannot be selected, and reach scripts too", function () {
    var list = showList(["One", "-", "Off", "Two"]), events = [];
    list.items[2].enabled = false;
    pressKeys(list, ["Up", "Down", "Down", "Right", "Left", "Up", "Right"]);
    assertEqual(list.takeLog(), ["One", "Two", "One", "Two"]);

    ["keydown", "keyup", "mousedown"].forEach(function (type) {
        list.addEventListener(type, function () { events.push(type + " " + list.selection.text); });
    });
    pressKey(list, "Up");
    pressMouse(list, undefined, "right");
    releaseMouse(list, undefined, "right");
    assertEqual(events, ["keydown Two", "keyup One"]);
    type(list, "t");
    assertEqual(list.takeLog(), ["One", "Two"]);
});

test("the wheel moves one selectable item a notch", function () {
    var list = showList(["a", "b", "-", "c", "d", "e"]);
    each([[1, []], [-1, ["a"]], [-3, ["d"]], [-10, ["e"]], [-1, []], [0.5, []], [0.5, ["d"]], [10, ["a"]]],
        function (notches, log) {
            turnWheel(list, notches);
            assertEqual(list.takeLog(), log);
        });
    list.enabled = false;
    turnWheel(list, -1);
    assertEqual(list.takeLog(), []);
});

test("a choice in the pop-up notifies once, by mouse and by key", function () {
    var list = showList(["One", "-", "Off", "Two"]);
    list.items[2].enabled = false;
    pressKey(list, "Space");
    [1, 2, 3].forEach(function (index) {
        moveMouse(list, row(list, index));
        click(list, row(list, index));
    });
    assertEqual(list.takeLog(), ["Two"]);

    pressKeys(list, ["Space", "Up", "Esc", "Alt+Down", "Return"]);
    assertEqual(list.takeLog(), []);
    pressKeys(list, ["F4", "Up", "Return"]);
    assertEqual([list.selection.text, list.takeLog()], ["One", ["One"]]);
});

test("the open pop-up follows its window", function () {
    var list = showList(["One", "Two"]), window = list.window;
    pressKey(list, "Space");
    window.location = [window.location.x + 120, window.location.y + 80];
    settle();
    click(list, row(list, 1));
    assertEqual(list.takeLog(), ["Two"]);
});

test("a handler may empty or remove the list, however the choice was made", function () {
    each([[["Down"]], [["End"]], [["T"]], [["Space", "Down", "Return"]]], function (keys) {
        var list = showList(["One", "Two"]), palette = list.window;
        list.onChange = function () { this.removeAll(); };
        pressKeys(list, keys);
        assertEqual([list.items.length, list.selection], [0, null]);

        list = showList(["One", "Two"]);
        palette = list.window;
        list.onChange = function () { palette.remove(this); };
        pressKeys(palette, keys);
        assertEqual(palette.children.length, 1);
    });
});

test("the list is as large as its largest item and its title need, however often it is laid out", function () {
    var text = "Some text", palette = new Window("palette");
    function add(items) { return palette.add("dropdownlist", undefined, items); }
    var plain = add([text, "-", "x"]), pictured = add([text]), checked = add([text]), titled = add([text]), empty = add();
    pictured.items[0].image = red;
    checked.items[0].checked = false;
    titled.title = "Title:";
    palette.show();

    var textSize = plain.graphics.measureString(text);
    assertEqual(plain.size, [textSize[0] + 4 + 27, textSize[1] + 4 + 4]);
    assertEqual(pictured.size, [plain.size.width + 32 + 2, Math.max(plain.size.height, 16 + 4 + 4)]);
    assertEqual(checked.size.width, plain.size.width + 14 + 2);
    assert(titled.size.width >= plain.size.width + plain.graphics.measureString("Title:")[0]);

    function widths() { return [plain.size.width, titled.size.width, empty.size.width]; }
    var before = widths();
    palette.layout.layout(true);
    palette.layout.layout(true);
    assertEqual(widths(), before);
});
