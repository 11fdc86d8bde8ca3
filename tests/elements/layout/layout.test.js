// A container is described by its properties and `children`, anything else by its properties. `outset` is a
// creation property. Margins are 0 unless given.
function build(parent, description) {
    var element = description.children ? parent.add("group") : parent.add("button", undefined, "", { outset: description.outset });
    if (description.children)
        element.margins = 0;
    for (var key in description) {
        if (key !== "children" && key !== "outset")
            element[key] = description[key];
    }
    (description.children || []).forEach(function (child) { build(element, child); });
    return element;
}

function box(width, height, alignment, more) {
    var description = more || {};
    description.preferredSize = [width, height];
    if (alignment)
        description.alignment = alignment;
    return description;
}

function container(orientation, properties, children) {
    properties.orientation = orientation;
    properties.children = children;
    return properties;
}
var row = container.bind(null, "row"), column = container.bind(null, "column"), stack = container.bind(null, "stack");

function group(description, creation) {
    return build(new Window("palette", "", undefined, creation), description);
}

// As [x, y, width, height].
function placesOf(element) {
    return Array.prototype.map.call(element.children, function (child) {
        return [child.location.x, child.location.y, child.size.width, child.size.height];
    });
}

function assertLayout(creation, description, preferredSize, places) {
    var element = group(description, creation);
    element.layout.layout();
    assertEqual(placesOf(element), places);
    assertEqual(element.preferredSize, preferredSize);
}

var LEFT = ["left", "top"], CENTER = ["center", "top"], FILL = ["fill", "top"], RIGHT = ["right", "top"];

test("rows, columns and stacks", function () {
    each([
        [row({ margins: [1, 2, 3, 4] }, [box(30, 20), box(40, 11)]), [84, 26], [[1, 2, 30, 20], [41, 6, 40, 11]]],
        [row({ size: [200, 20] }, [box(30, 20, LEFT), box(40, 10, CENTER), box(50, 10, RIGHT)]), [200, 20],
            [[0, 0, 30, 20], [70, 0, 40, 10], [150, 0, 50, 10]]],
        [column({ spacing: 5 }, [box(60, 10), box(20, 10, "right"), box(20, 10, "fill")]), [60, 40],
            [[0, 0, 60, 10], [40, 15, 20, 10], [0, 30, 60, 10]]],
        [column({ size: [50, 100] }, [box(20, 10, ["left", "top"]), box(20, 10, [4, 2])]), [50, 100],
            [[0, 0, 20, 10], [30, 90, 20, 10]]],
        // Only a child at the start of the cross axis is indented.
        [column({}, [box(40, 10, "left", { indent: 10 }), box(20, 10, "center", { indent: 10 })]), [50, 30],
            [[10, 0, 40, 10], [15, 20, 20, 10]]],
        [stack({}, [box(60, 40), box(20, 10, "right"), box(20, 10, "bottom"), box(20, 10, "fill")]), [60, 40],
            [[0, 0, 60, 40], [40, 15, 20, 10], [20, 30, 20, 10], [0, 0, 60, 40]]],
        // A preferred size is a minimum for the content, and a size is binding.
        [row({ preferredSize: [20, 30] }, [box(50, 10)]), [50, 30], [[0, 10, 50, 10]]],
        [row({ size: [20, 30] }, [box(50, 10)]), [20, 30], [[0, 10, 50, 10]]],
        // An alignment that is out of order joins the run before it.
        [row({ size: [100, 10] }, [box(20, 10, RIGHT), box(20, 10, LEFT)]), [100, 10], [[50, 0, 20, 10], [80, 0, 20, 10]]],
        [row({ size: [100, 10] }, [box(20, 10, CENTER), box(20, 10, FILL)]), [100, 10], [[25, 0, 20, 10], [55, 0, 20, 10]]],
        // From right to left the order is the reverse, but nothing is mirrored.
        [row({ size: [100, 10], layoutDirection: 1 }, [box(20, 10, LEFT), box(20, 10, RIGHT)]), [100, 10],
            [[0, 0, 20, 10], [30, 0, 20, 10]]],
        [row({ size: [100, 10], layoutDirection: 1 }, [box(20, 10, RIGHT)]), [100, 10], [[80, 0, 20, 10]]]
    ], assertLayout.bind(null, undefined));
});

test("filling, limits and outsets", function () {
    var fixed = { minimumSize: [50, 10], maximumSize: [50, 10] };
    each([
        [row({ size: [200, 10] }, [box(20, 10, LEFT), box(30, 10, FILL), box(41, 10, FILL)]), [200, 10],
            [[0, 0, 20, 10], [30, 0, 74, 10], [114, 0, 85, 10]]],
        [row({ size: [200, 10] }, [box(50, 10, FILL, fixed), box(30, 10, FILL)]), [200, 10], [[0, 0, 50, 10], [60, 0, 90, 10]]],
        [row({ size: [70, 10] }, [box(50, 10, FILL, { minimumSize: [40, 0] }), box(50, 10, FILL)]), [70, 10],
            [[0, 0, 40, 10], [50, 0, 30, 10]]],
        [column({ size: [100, 10] }, [box(20, 10, "fill", { maximumSize: [60, 10] })]), [100, 10], [[20, 0, 60, 10]]],
        [row({ maximumSize: [40, 100] }, [box(5, 90, null, { minimumSize: [50, 0], maximumSize: [60, 30] })]), [40, 30],
            [[0, 0, 50, 30]]],
        [row({ spacing: 5 }, [box(10, 10, null, { outset: [0, 0, 3, 0] }), box(10, 10, null, { outset: [4, 0, 0, 0] })]),
            [27, 10], [[0, 0, 10, 10], [17, 0, 10, 10]]],
        [row({ margins: 2 }, [box(10, 10, null, { outset: [5, 3, 1, 6] })]), [17, 19], [[5, 3, 10, 10]]],
        // What a group's children paint beyond its margins may lie in the margins of its parent.
        [column({ margins: 10 }, [row({}, [box(10, 10, null, { outset: [3, 0, 0, 0] })])]), [30, 30], [[7, 10, 13, 10]]],
        [row({ spacing: 2e9, margins: 2e9 }, [box(10, 10), box(10, 10)]), [950, 750],
            [[2e9, 2e9, 10, 10], [2147483647, 2e9, 10, 10]]]
    ], assertLayout.bind(null, undefined));
});

test("the second variant packs the children and widens margins and spacing", function () {
    var optIn = { qv2LayoutManager: true };
    var spread = row({ size: [100, 30] }, [box(20, 10, ["right", "center"]), box(20, 10, ["right", "fill"])]);
    var unpacked = [[50, 10, 20, 10], [80, 0, 20, 30]];
    assertLayout(optIn, spread, [100, 30], unpacked);

    Quorvel.compatibility.qv2LayoutManager = true;
    each([
        [undefined, spread, [100, 30], unpacked],
        [optIn, spread, [100, 30], [[0, 10, 20, 10], [30, 0, 20, 30]]],
        [optIn, stack({ margins: 1 }, [box(40, 30), box(10, 10, ["right", "bottom"])]), [42, 32], [[1, 1, 40, 30], [31, 21, 10, 10]]],
        // The last pair of neighbours is not looked at.
        [optIn, row({ spacing: 6, margins: 2 }, [box(10, 10, null, { outset: [0, 4, 3, 0] }),
            box(10, 10, null, { outset: [5, 0, 20, 0] }), box(10, 10)]), [50, 16], [[2, 4, 10, 10], [20, 4, 10, 10], [38, 4, 10, 10]]]
    ], assertLayout);
});

test("resizing", function () {
    each([
        [[200, 40], [200, 40], [[0, 0, 140, 40], [150, 30, 50, 10]], [[120, 0, 20, 10]]],
        [[40, 5], [80, 10], [[0, 0, 20, 10], [30, 0, 50, 10]], [[0, 0, 20, 10]]]
    ], function (size, grownSize, places, innerPlaces) {
        var element = group(row({}, [row({ alignment: ["fill", "fill"], minimumSize: [20, 0] }, [box(20, 10, RIGHT)]),
            box(50, 10, ["right", "bottom"])]));
        element.layout.layout();
        element.size = size;
        element.layout.resize();
        assertEqual([element.size, placesOf(element), placesOf(element.children[0])], [grownSize, places, innerPlaces]);
    });
});

test("only recalculating gets past bounds, and it fits a window to its content", function () {
    var window = new Window("palette", "", [0, 0, 300, 300]), child = build(window, box(40, 20));
    [undefined, 3, -1].forEach(function (mode) { window.layout.layout(mode); });
    assertEqual(child.size, undefined);
    window.layout.layout(true);
    assertEqual([window.size, child.bounds], [[70, 50], [15, 15, 55, 35]]);
});

test("a strict pass reports what another puts up with", function () {
    each([
        [row({}, [box(1, 1, RIGHT), box(1, 1, LEFT)]), 514, "'LEFT'"],
        [column({}, [box(1, 1, "before")]), 514, "'before'"],
        [stack({}, [box(1, 1, "after")]), 514, "'after'"],
        [row({}, [row({ alignChildren: "middle" }, [box(1, 1)])]), 513, "Group layout failed"]
    ], function (description, code, text) {
        var element = group(description);
        element.layout.layout(true);
        assertThrows(code, function () { element.layout.layout(true, true); }, text);
    });
});

test("a script's layout object stands in for the automatic one", function () {
    var outer = group(row({}, [row({ alignment: "fill" }, [box(5, 5)]), row({ layout: null, size: [7, 7] }, [box(5, 5)])]));
    var inner = outer.children[0], calls = [];
    inner.layout = {
        layout: function (mode) { calls.push(mode); inner.preferredSize = [30, 20]; },
        resize: function () { calls.push(arguments.length + " arguments"); }
    };
    outer.layout.layout();
    assertEqual(placesOf(outer), [[0, 0, 30, 20], [40, 6, 7, 7]]);
    assertEqual(outer.children[1].children[0].size, undefined);
    outer.size = [90, 90];
    outer.layout.resize();
    assertEqual(calls, [0, 2, "0 arguments"]);
    inner.layout = null;
});

test("a layout function may change the tree under the pass that calls it", function () {
    each([
        [function (outer) { outer.remove(0); outer.remove(1); }, [[0, 0, 10, 10]]],
        [function (outer) { outer.remove(1); }, [[0, 0, 20, 10], [30, 0, 30, 10]]],
        [function (outer) { build(outer, box(5, 10)); outer.layout.layout(true); },
            [[0, 0, 20, 10], [30, 0, 10, 10], [50, 0, 30, 10], [90, 0, 5, 10]]],
        [function (outer) { outer.parent.remove(outer); }]
    ], function (meddle, places) {
        var outer = group(row({}, [box(20, 10), row({ preferredSize: [10, 10] }, []), box(30, 10)])), first = true;
        outer.children[1].layout = { layout: function () { if (first) { first = false; meddle(outer); } } };
        outer.parent.layout.layout(true);
        if (places)
            assertEqual(placesOf(outer), places);
    });
});

test("a layout object that leads back to itself fails", function () {
    var outer = group(row({}, [row({}, [])]));
    outer.children[0].layout = outer.layout;
    assertThrows(27, function () { outer.layout.layout(); });
});

test("deeply nested filling containers do not double the work at each level", function () {
    var description = box(10, 10);
    for (var depth = 0; depth < 40; depth++)
        description = column({ alignChildren: "fill" }, [description]);
    description.size = [100, 10];
    var element = group(description);
    element.layout.layout();
    while (element.children.length > 0)
        element = element.children[0];
    assertEqual(element.size, [100, 10]);
});

test("the constants", function () {
    assertEqual([Quorvel.Alignment.TOP, Quorvel.Alignment.AFTER, Quorvel.WritingDirection.RTL], [1, 8, 1]);
    assertThrows(46, function () { Quorvel.Alignment.TOP = 2; });
});
