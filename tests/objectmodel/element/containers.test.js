function makeForm() {
    var w = new Window("palette");
    w.box = w.add("group");
    w.plain = w.box.add("button");
    w.special = w.box.add("button");
    w.nested = w.box.add("group").add("button");
    return w;
}

test("a container restores just the children that it disabled or hid", function () {
    each(["enabled", "visible"], function (property) {
        var w = makeForm();
        function states() {
            return [w.plain, w.special, w.nested].map(function (child) { return shown(child)[property]; });
        }
        w.special[property] = false;
        w.box[property] = false;
        w.box[property] = false;
        assertEqual(states(), [false, false, false]);
        w.box.remove(w.box.add("button"));
        w.box[property] = true;
        assertEqual(states(), [true, false, true]);
    });
});

test("a direction reaches the descendants that have none of their own", function () {
    var w = makeForm();
    w.special.layoutDirection = "ltr";
    w.layoutDirection = Quorvel.WritingDirection.RTL;
    var added = w.box.add("button");
    assertEqual([w.plain, w.special, w.nested, added].map(function (child) { return shown(child).layoutLeftToRight; }),
        [false, true, false, false]);
});

test("a bad location or bounds fails on a container too", function () {
    var box = makeForm().box;
    assertThrows(19, function () { box.bounds = [1, 2]; });
    assertThrows(47, function () { box.location = true; });
});

test("window bounds add up the ancestors below the window", function () {
    var w = new Window("palette", "", [100, 100, 400, 400]);
    assertEqual(w.add("group", [10, 20, 200, 200]).add("button", [1, 2, 31, 22]).windowBounds, [11, 22, 41, 42]);
});

test("a handler may remove its element, its parent or everything", function () {
    each(["nested", "box"], function (victim) {
        var w = makeForm(), seen = [];
        w.nested.addEventListener("change", function () { w[victim].parent.remove(w[victim]); });
        w.nested.addEventListener("change", function () { seen.push("dead target"); });
        w.addEventListener("change", function () { seen.push("window"); gc(); });
        w.nested.onChange = function () { seen.push("dead handler"); };
        w.nested.notify("onChange");
        assertEqual(seen, ["window"]);
    });
});
