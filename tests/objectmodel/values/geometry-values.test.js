function newButton() {
    return new Window("dialog").add("button", [0, 0, 100, 50]);
}

test("every form of a value is understood", function () {
    var other = newButton();
    each([
        ["bounds", [1.9, "2", 30, 40, 99], [1, 2, 30, 40]],
        ["bounds", { x: 10, y: 20, width: 100, height: 50 }, [10, 20, 110, 70]],
        ["bounds", { left: 1, top: 2, right: 3, bottom: 4 }, [1, 2, 3, 4]],
        ["bounds", "[1, 2, 3, 4]", [1, 2, 3, 4]],
        ["bounds", other.bounds, [0, 0, 100, 50]],
        ["size", " {width: 5, height: 6}", [5, 6]],
        ["location", { x: -3, y: 4 }, [-3, 4]],
        ["location", other.size, [100, 50]],
        ["location", [NaN, 1e30], [0, 2147483647]],
        ["margins", 7, [7, 7, 7, 7]],
        ["margins", { left: 1, top: 2, right: 3, bottom: 4 }, [1, 2, 3, 4]]
    ], function (name, value, expected) {
        var group = new Window("dialog").add("group");
        group[name] = value;
        assertEqual(group[name], expected);
    });
});

test("a bad value is refused and changes nothing", function () {
    var button = newButton(), endless = [];
    endless.length = 4294967295;
    each([
        ["bounds", [1, 2, 3], 19],
        ["bounds", { left: 1, top: 2, right: 3 }, 19, "bottom"],
        ["bounds", { x: 1, y: 2, left: 3, top: 4, right: 5, bottom: 6 }, 19, "width"],
        ["bounds", endless, 19],
        ["bounds", true, 47],
        ["size", 5, 47],
        ["size", null, 47],
        ["size", function () {}, 19],
        ["location", "1, 2", 8]
    ], function (name, value, code, text) {
        assertThrows(code, function () { button[name] = value; }, text);
        assertEqual(button.bounds, [0, 0, 100, 50]);
    });
});

test("writing a member writes the element's property", function () {
    each([
        ["bounds", "x", [10, 0, 100, 50]],
        ["bounds", "top", [0, 10, 100, 50]],
        ["bounds", "height", [0, 0, 100, 10]],
        ["bounds", 2, [0, 0, 10, 50]],
        ["size", "width", [0, 0, 10, 50]],
        ["size", 1, [0, 0, 100, 10]],
        ["location", "y", [0, 10, 100, 60]]
    ], function (name, member, expected) {
        var button = newButton();
        button[name][member] = 10;
        assertEqual(button.bounds, expected);
        assertEqual(shown(button).bounds, expected);
    });
});

test("a value has a fixed length and reads like an array", function () {
    var bounds = newButton().bounds;
    assertThrows(46, function () { bounds.length = 2; });
    assertThrows(41, function () { bounds[4] = 2; });
    assertEqual(bounds[4], undefined);
    assertEqual(String(bounds), "0,0,100,50");
});
