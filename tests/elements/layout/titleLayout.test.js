function newImage() {
    return new Window("palette").add("image");
}

test("a title layout takes its values from an object, or one by one", function () {
    each([
        ["alignment", ["Center", 1], [6, 1]], ["characters", "12", 12], ["justify", "end", "end"],
        ["justify", "sideways", "beginning"], ["margins", 5, [5, 5, 5, 5]], ["margins", [1, 2.5, 3, 4], [1, 3, 3, 4]],
        ["spacing", 7, 7], ["truncate", "middle", "middle"], ["truncate", "start", "none"]
    ], function (name, value, expected) {
        var whole = newImage(), single = newImage(), object = {};
        object[name] = value;
        whole.titleLayout = object;
        single.titleLayout[name] = value;
        assertEqual([whole.titleLayout[name], single.titleLayout[name]], [expected, expected]);
    });
});

test("a bad value changes nothing", function () {
    var image = newImage();
    each([
        ["alignment", ["left", "fill"], 19], ["alignment", ["fill", "top"], 19], ["alignment", "left", 19],
        ["alignment", [3.5, 6], 19], ["margins", [1, 2, 3], 19], ["characters", -1, 41], ["spacing", 3e9, 41]
    ], function (name, value, code) {
        assertThrows(code, function () { image.titleLayout[name] = value; });
    });
    assertThrows(19, function () { image.titleLayout = 5; });
    assertEqual([image.titleLayout.alignment, image.titleLayout.margins, image.titleLayout.spacing], [[7, 6], [0, 0, 0, 0], 0]);
});

test("what an object lacks comes from the layout before it, or from the element", function () {
    var image = new Window("palette").add("image", undefined, undefined, { truncate: "end" });
    image.titleLayout = { spacing: 3 };
    image.titleLayout = { characters: 4 };
    assertEqual([image.titleLayout.spacing, image.titleLayout.truncate], [3, "end"]);
});
