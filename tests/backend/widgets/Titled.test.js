var RED = 0xff0000, BLUE = 0x0000ff;
var redPicture = File(testFile("support/images/red-32x16.png"));

function penOf(element, color) {
    return element.graphics.newPen(element.graphics.PenType.SOLID_COLOR, color, 1);
}

test("an image is centred at its own size", function () {
    var window = new Window("palette"), image = window.add("image", [0, 0, 100, 50], redPicture);
    window.show();
    assertEqual(image.preferredSize, [32, 16]);
    assertEqual([countPixels(image, RED), pixelAt(image, [34, 17]), pixelAt(image, [65, 32])], [32 * 16, RED, RED]);
});

test("a title stands beside its control, and follows it in being moved, hidden and removed", function () {
    var window = new Window("palette"), image = window.add("image", undefined, redPicture);
    image.title = "MMM";
    image.graphics.font = Quorvel.newFont("dialog", "Bold", 30);
    image.graphics.foregroundColor = penOf(image, [0, 0, 1]);
    window.show();
    var middle = image.bounds.y + image.size.height / 2;
    var left = [image.bounds.left, middle], right = [image.bounds.right - 1, middle];
    assertEqual([image.size.width, pixelAt(window, right)], [image.graphics.measureString("MMM").width + 5 + 32, RED]);
    assertEqual(image.windowBounds, Array.prototype.slice.call(image.bounds));

    image.titleLayout.alignment = ["after", "center"];
    assertEqual(pixelAt(window, left), RED);
    assert(countPixels(window, BLUE) > 0);
    image.hide();
    assertEqual(countPixels(window, BLUE), 0);
    image.show();
    assert(countPixels(window, BLUE) > 0);
    window.remove(image);
    assertEqual(countPixels(window, BLUE), 0);
});

test("a title's mnemonic focuses the control, unless a handler takes it", function () {
    var window = new Window("palette"), field = window.add("edittext"), calls = 0;
    var controls = [window.add("image", undefined, redPicture), window.add("iconbutton")];
    controls[0].title = "&Picture";
    controls[1].title = "&Icon";
    window.show();
    activate(window);
    each([[controls[0], "Alt+P"], [controls[1], "Alt+I"]], function (control, key) {
        var focused = 0;
        control.onActivate = function () { focused++; };
        field.active = true;
        pressKey(window, key);
        field.active = true;
        control.onShortcutKey = function () { calls++; };
        pressKey(window, key);
        control.enabled = false;
        pressKey(window, key);
        assertEqual(focused, 1);
    });
    assertEqual(calls, 2);
});

test("an icon button is sized by its image and its title", function () {
    var window = new Window("palette"), titled = window.add("iconbutton");
    titled.title = "&Go";
    var text = titled.graphics.measureString("Go");
    each([
        [window.add("iconbutton"), [37, 37]],
        [window.add("iconbutton", undefined, undefined, { style: "toolbutton" }), [36, 32]],
        [window.add("iconbutton", undefined, redPicture), [44, 28]],
        [titled, [text.width + 12, text.height + 16]]
    ], function (button, size) { assertEqual(button.preferredSize, size); });
});

test("a toggle has its new value by the time it tells of the click", function () {
    var window = new Window("palette"), values = [];
    var toggle = window.add("iconbutton", undefined, redPicture, { toggle: true });
    toggle.onClick = function () { values.push(toggle.value); };
    window.show();
    activate(window);
    click(toggle);
    pressKey(toggle, "Space");
    toggle.notify();
    toggle.value = false;
    click(toggle);
    assertEqual(values, [true, false, true, true]);
});

test("an icon button shows the picture for its state, at the size of the normal one", function () {
    var window = new Window("palette"), other = File(testFile("support/images/black-8x4.jpg"));
    var button = window.add("iconbutton", undefined, Quorvel.newImage(other, redPicture));
    window.show();
    pressMouse(button);
    assertEqual(countPixels(button, RED), 0);
    releaseMouse(button);
    button.enabled = false;
    assertEqual(countPixels(button, RED), button.image.size.width * button.image.size.height);
});
