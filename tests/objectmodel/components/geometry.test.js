test("bounds are made of the location and the size", function () {
    var button = new Window("dialog").add("button");
    assertEqual(button.size, undefined);
    button.location = [10, 20];
    assertEqual(button.bounds, undefined);
    button.size = [100, 50];
    assertEqual(button.placement, [10, 20, 110, 70]);
    assertEqual(shown(button).bounds, [10, 20, 110, 70]);
    assertThrows(2, function () { button.windowBounds = [0, 0, 1, 1]; });
});

test("the size stays within its limits, on screen too", function () {
    each([
        ["minimumSize", [150, 20], [150, 50]],
        ["maximumSize", [60, 80], [60, 50]],
        ["size", [5, 500], [20, 200]],
        ["bounds", [0, 0, 500, 5], [200, 20]]
    ], function (name, value, size) {
        var button = new Window("dialog").add("button", [0, 0, 100, 50]);
        button.minimumSize = [20, 20];
        button.maximumSize = [200, 200];
        button[name] = value;
        assertEqual(button.size, size);
        assertEqual(shown(button).bounds, [0, 0].concat(size));
    });
});

test("the limits begin as the widget's and cannot cross", function () {
    var button = new Window("dialog").add("button");
    assertEqual(button.minimumSize, [0, 0]);
    assertEqual(button.maximumSize, [950, 750]);
    button.maximumSize.width = 100;
    button.minimumSize = [300, 300];
    assertEqual(button.minimumSize, [100, 300]);
    button.maximumSize = [1, 400];
    assertEqual(button.maximumSize, [100, 400]);
});

test("an extent of -1 in the preferred size is measured", function () {
    var button = new Window("dialog").add("button", undefined, "four");
    button.preferredSize = [-1, 40];
    assertEqual(button.preferredSize, [28, 40]);
    button.preferredSize.height = -1;
    assertEqual(button.preferredSize, [28, 14]);
});

test("a value keeps its identity from the first read on, and writes through to its element", function () {
    each([
        // The property, whether it is first read before the window's layout, the member written through.
        ["preferredSize", true, "width"],
        ["preferredSize", false, "height"],
        ["size", false, "width"],
        ["location", false, "x"]
    ], function (name, readEarly, member) {
        var window = new Window("dialog");
        var button = window.add("button", undefined, "four");
        var early = readEarly ? button[name] : undefined;
        window.layout.layout();
        var value = button[name];
        if (readEarly)
            assert(early === value, "the value read before the layout");
        assert(value === button[name], "a second read");
        value.tag = "mine";
        assertEqual(button[name].tag, "mine");
        value[member] = 77;
        assertEqual(button[name][member], 77);
        assert(value !== button[name], "written back as a new value");
        assertEqual(String(button[name]), String(value));
        assertEqual(shown(button).bounds, button.bounds);

        // Laying out again puts a new location and size, but keeps a preferred size that it only read.
        var written = button[name];
        window.layout.layout(true);
        assertEqual(button[name] === written, name === "preferredSize");
    });
});
