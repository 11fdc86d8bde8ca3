// The recording back end never reports a move or a resize, so the frame is known only once it has been centred.
function windowFramedBy(bounds) {
    var window = new Window("palette", "", bounds);
    window.center();
    window.frameLocation = bounds;
    return window;
}

test("a window is centred, and kept on the screen", function () {
    each([
        [undefined, [201, 100], [400, 350]],
        [[100, 100, 300, 300], [100, 100], [150, 150]],
        [[900, 0, 1000, 20], [300, 100], [700, 0]]
    ], function (otherBounds, size, location) {
        var window = new Window("palette");
        window.size = size;
        window.center(otherBounds && windowFramedBy(otherBounds));
        assertEqual(window.frameLocation, location);
        assertEqual(window.frameBounds, [location[0], location[1], location[0] + size[0], location[1] + size[1]]);
    });
});

test("centring waits until the window has a size", function () {
    var window = new Window("palette");
    window.preferredSize = [200, 100];
    window.center();
    window.show();
    assertEqual(shown(window).bounds, [400, 350, 600, 450]);
});

test("close gives a dialog its result", function () {
    each([[5, 5], ["7", 7], [undefined, 0]], function (argument, result) {
        var dialog = new Window("dialog");
        dialog.whileModal = function () { this.close(argument); };
        assertEqual(dialog.show(), result);
    });
});

test("state reaches the widget, and bad values do not", function () {
    var window = new Window("palette");
    assertEqual([window.opacity, window.maximized, window.minimized], [1, false, false]);
    window.opacity = 0.5;
    window.maximized = 1;
    window.minimized = "yes";
    window.defaultElement = window.add("button", undefined, "Go");
    window.cancelElement = window.add("button", undefined, "Stop");
    window.cancelElement = null;
    each([
        ["opacity", 1.5, 41], ["opacity", "1", 47], ["opacity", NaN, 19],
        ["defaultElement", window, 19], ["defaultElement", window.minimumSize, 19], ["cancelElement", "ok", 47]
    ], function (name, value, code) {
        assertThrows(code, function () { window[name] = value; });
    });
    var view = shown(window);
    assertEqual([view.opacity, view.maximized, view.minimized, view.defaultText, view.cancelText],
        [0.5, true, true, "Go", undefined]);

    takeCalls();
    window.update();
    assertEqual(takeCalls(), ["update"]);
});

test("findElement searches the window and its descendants by name", function () {
    var window = new Window("dialog", "", undefined, { name: "main" });
    var button = window.add("group").add("button", undefined, "", { name: "ok" });
    assert(window.findElement("main") === window);
    assert(window.findElement("ok") === button);
    assertEqual(window.findElement("OK"), null);
    assertThrows(20, function () { window.findElement(); });
});
