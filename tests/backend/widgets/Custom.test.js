var red = testFile("support/images/red-32x16.png"), green = testFile("support/images/green-8x8.png");

test("the preferred size holds the image, and a button's text", function () {
    var palette = new Window("palette");
    var bare = palette.add("customView"), view = palette.add("customView"), button = palette.add("customButton");
    view.image = button.image = red;
    button.text = "Label";
    palette.show();
    var text = button.graphics.measureString("Label");
    assertEqual([bare.size, view.size, button.size], [[10, 10], [42, 26], [text.width + 47, text.height + 26]]);
});

test("a button shows the picture for its state, and is clicked through it", function () {
    var palette = new Window("palette"), button = palette.add("customButton", [0, 0, 120, 120]), clicks = 0;
    button.image = Quorvel.newImage(red, green);
    button.onClick = function () { clicks++; };
    palette.show();
    click(button);
    assertEqual([clicks, pixelAt(button)], [1, 0xff0000]);
    button.enabled = false;
    assertEqual(pixelAt(button), 0x00ff00);
});

test("a bounded value tells of a new value, once its limits are stored, but not of new limits alone", function () {
    var gauge = new Window("palette").add("customBoundedValue"), seen = [];
    gauge.onChange = function () { seen.push([gauge.value, gauge.minvalue, gauge.maxvalue]); };
    gauge.maxvalue = 80;
    gauge.value = 30;
    gauge.maxvalue = 20;
    gauge.minvalue = 25;
    assertEqual(seen, [[30, 0, 80], [20, 0, 20], [25, 25, 25]]);
});
