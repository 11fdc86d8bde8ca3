function watchedWindow(log) {
    var window = new Window("window", "", [100, 100, 300, 200], { resizeable: true });
    each(["onMove", "onMoving", "onResize", "onResizing"], function (name) {
        window[name] = function () { log.push(name); };
    });
    return window;
}

test("only a window on screen tells of moving and sizing, once for each", function () {
    var log = [], window = watchedWindow(log);
    window.location = [120, 130];
    window.show();
    window.update();
    assertEqual(log, []);

    window.location = [140, 150];
    window.size = [250, 120];
    settle();
    assertEqual(log, ["onMove", "onResize"]);
    assertEqual(window.bounds, [140, 150, 390, 270]);
    window.close();
});

test("the frame and the content move together", function () {
    var window = watchedWindow([]);
    window.show();
    window.update();
    var dx = window.location.x - window.frameLocation.x, dy = window.location.y - window.frameLocation.y;
    assert(dx > 0 && window.frameSize.width > window.size.width);
    window.frameLocation = [10, 20];
    settle();
    assertEqual(window.location, [10 + dx, 20 + dy]);
    assertEqual(window.size, [200, 100]);
    window.close();
});

test("a window takes any bounds", function () {
    var window = watchedWindow([]);
    window.location = [2e9, -2e9];
    window.frameLocation = [-2e9, 2e9];
    window.size = [2e9, 0];
    window.show();
    window.update();
    window.close();
});

test("maximizing acts, also on a window of fixed size, and the state is the real one", function () {
    var window = new Window("window", "", [100, 100, 300, 200]);
    window.opacity = 0.3;
    window.show();
    window.size = [210, 100];
    assertEqual([window.maximized, window.minimized, window.opacity], [false, false, 0.3]);
    window.maximized = true;
    settle();
    assert(window.maximized && window.size.width > 500);
    window.maximized = false;
    settle();
    assertEqual(window.size, [210, 100]);
    window.close();
});

test("a resize handler may change the children and lay the window out again", function () {
    var window = new Window("window", "", undefined, { resizeable: true }), row = window.add("group"), calls = 0, added;
    each(["a", "b", "c"], function (text) { row.add("button", undefined, text); });
    window.onResize = window.onResizing = function () {
        calls++;
        row.remove(0);
        added = row.add("button", undefined, "new " + calls);
        this.layout.layout(true);
        this.layout.resize();
    };
    window.show();
    window.size = [400, 200];
    settle();
    window.maximized = true;
    settle();
    assert(calls > 1);
    assertEqual([row.children.length, row.children[2], added.text], [3, added, "new " + calls]);
    assert(added.bounds.left > 0 && added.bounds.right <= row.size.width, String(added.bounds));
    window.close();
});

test("the background is the brush of the window's state", function () {
    var window = new Window("palette", "", [0, 0, 50, 50]), graphics = window.graphics;
    graphics.backgroundColor = graphics.newBrush(graphics.BrushType.SOLID_COLOR, [1, 0, 0]);
    window.show();
    assertEqual(pixelAt(window), 0xFF0000);
    window.enabled = false;
    assertEqual(pixelAt(window), 0xF2F2F2);
    window.close();
});
