function listen(element, types, log, describeEvent) {
    types.forEach(function (type) {
        element.addEventListener(type, function (event) { log.push(describeEvent ? describeEvent(event) : type); });
    });
}

function newShownView(type) {
    var palette = new Window("palette", "", [100, 100, 300, 300]);
    var view = palette.add("group", [10, 20, 150, 150]).add(type || "customView", [5, 5, 105, 55]);
    palette.show();
    activate(palette);
    return view;
}

test("bounds are relative to the parent, and window bounds to the window", function () {
    var view = newShownView();
    view.location = [7, 9];
    assertEqual([view.bounds, view.windowBounds], [[7, 9, 107, 59], [17, 29, 117, 79]]);
});

test("the mouse gives events in order, in the element's coordinates", function () {
    var view = newShownView(), log = [];
    listen(view, ["mouseover", "mousemove", "mousedown", "click", "mouseup"], log, function (event) {
        return [event.type, event.clientX, event.clientY].join(" ");
    });
    listen(view, ["mouseout"], log);
    moveMouse(view, [1, 2]);
    pressMouse(view, [1, 2]);
    moveMouse(view, [3, 4]);
    releaseMouse(view, [3, 4]);
    moveMouse(view, [120, 4]);
    assertEqual(log, ["mouseover 1 2", "mousedown 1 2", "mousemove 3 4", "click 3 4", "mouseup 3 4", "mouseout"]);
});

test("a drag that leaves the element tells so at once, and gives no click", function () {
    each([
        [[120, 4], [3, 4], ["mouseout", "mouseover", "mouseup", "mouseout"]],
        [[120, 4], [120, 4], ["mouseout", "mouseup"]]
    ], function (out, release, expected) {
        var view = newShownView(), log = [];
        moveMouse(view, [1, 2]);
        pressMouse(view, [1, 2]);
        listen(view, ["mouseover", "mousemove", "mouseout", "click", "mouseup"], log);
        moveMouse(view, out);
        moveMouse(view, release);
        releaseMouse(view, release);
        moveMouse(view, [130, 4]);
        assertEqual(log, expected, "released at " + release);
        view.window.close();
    });
});

test("a prevented press or key does not reach the control", function () {
    var button = newShownView("button"), clicks = 0, keys = [], prevents = true;
    button.onClick = function () { clicks++; };
    listen(button, ["keydown", "keyup"], keys, function (event) { return [event.type, event.keyName, event.shiftKey].join(" "); });
    listen(button, ["mousedown", "keydown"], [], function (event) { if (prevents) event.preventDefault(); });
    button.active = true;
    click(button);
    pressKey(button, "Space");
    assertEqual([clicks, keys], [0, ["keydown Space false", "keyup Space false"]]);
    prevents = false;
    click(button);
    pressKey(button, "Space");
    assertEqual(clicks, 2);
});

test("focus changes are told, but not that of a control being removed", function () {
    var first = newShownView("button"), second = first.parent.add("button", [5, 60, 105, 90]), log = [];
    first.active = true;
    first.onDeactivate = function () { log.push("first off"); };
    second.onActivate = function () { log.push("second on"); };
    second.onDeactivate = function () { log.push("second off"); };
    second.active = true;
    first.parent.remove(second);
    assertEqual(log, ["first off", "second on"]);
});

test("Tab follows the tree of containers, whenever each control was added", function () {
    var palette = new Window("palette", "", [100, 100, 400, 300]), log = [];
    var first = palette.add("edittext", [5, 5, 60, 25]);
    var group = palette.add("group", [5, 30, 300, 100]);
    group.add("edittext", [0, 0, 50, 20]);
    var panel = group.add("panel", [60, 0, 250, 60]);
    panel.add("button", [5, 5, 80, 25]);
    var last = palette.add("edittext", [5, 110, 60, 130]);
    panel.add("edittext", [90, 5, 140, 25]);
    group.add("checkbox", [260, 0, 290, 20]);
    palette.show();
    activate(palette);
    [first, group.children[0], panel.children[0], panel.children[1], group.children[2], last].forEach(function (control, index) {
        control.onActivate = function () { log.push(index); };
    });
    first.active = true;
    for (var i = 0; i < 6; i++)
        pressKey(first, "Tab");
    pressKey(first, "Shift+Tab");
    assertEqual(log, [1, 2, 3, 4, 5, 0, 5]);
    palette.close();
});

test("a handler may remove its element, its parent or its window's showing", function () {
    var ends = [
        function (element) { element.parent.remove(element); },
        function (element) { element.window.remove(element.parent); },
        function (element) { element.window.close(); },
    ];
    each(["mousedown", "click", "keydown", "onClick", "onDraw", "onActivate"], function (hook) {
        each(ends, function (end) {
            var button = newShownView("button"), palette = button.window, runs = 0;
            function handler() {
                if (runs++ === 0)
                    end(button);
                gc();
            }
            button.active = false;
            if (/^on/.test(hook))
                button[hook] = handler;
            else
                button.addEventListener(hook, handler);
            button.notify("onDraw");
            palette.update();
            if (!runs)
                click(palette, [50, 50]);
            if (!runs)
                pressKey(palette, "A");
            assert(runs > 0);
            palette.close();
        });
    });
});

test("a group paints the background that it has or inherits, under its children", function () {
    var view = newShownView(), group = view.parent, g = group.graphics, plain = pixelAt(view);
    g.backgroundColor = g.newBrush(0, [1, 0, 0]);
    g.disabledBackgroundColor = g.newBrush(0, [0, 0, 1]);
    assertEqual([pixelAt(view), pixelAt(group, [139, 129]), pixelAt(group, [140, 130])], [0xff0000, 0xff0000, plain]);
    group.enabled = false;
    assertEqual(pixelAt(view), 0x0000ff);
    g.disabledBackgroundColor = null;
    assertEqual(pixelAt(view), plain);
});

test("a control showing a picture made from its own window lets the window go", function () {
    var makers = [
        function (window) { return window.add("image"); },
        function (window) { return window.add("iconbutton"); },
        function (window) { return window.add("customButton"); },
        function (window) { return window.add("dropdownlist").add("item", "a"); },
        function (window) { return window.add("listbox").add("item", "a"); },
        function (window) { return window.add("treeview").add("node", "a"); },
    ];
    each(makers, function (make) {
        var windows = Window.children.length;
        (function () {
            var palette = new Window("palette");
            make(palette).image = palette;
            palette.show();
            palette.hide();
        })();
        gc();
        assertEqual(Window.children.length, windows);
    });
});

test("what fails while the toolkit runs a handler is not thrown in the script's call that let it run", function () {
    var button = newShownView("button"), picture = button.window.add("image");
    var gone = button.window.add("button");
    button.window.remove(gone);
    button.onClick = function () { picture.image = [gone]; };
    click(button);
    var reported = takeHandlerErrors().join("\n");
    assertEqual(/Bad argument/.test(reported), true);
});
