// Every kind of element, every way it is told something, and a handler that pulls the ground from under it.
// Each case puts the element in a group of a window, beside a button `other`, and provokes the handler through
// the user's input and, where it reaches the handler, through `notify`.

var movie = testFile("support/movies/bridge.svg");

function focus(element) {
    activate(element.window);
    element.active = true;
}

function pressA(element) {
    focus(element);
    pressKey(element, "A");
}

function pressRight(element) {
    focus(element);
    pressKey(element, "Right");
}

// Moves the focus into the element and out again.
function focusAndLeave(element) {
    focus(element);
    element.window.other.active = true;
}

function clickAndType(element) {
    click(element);
    type(element, "x");
    pressKey(element, "Return");
}

function redraw(element) {
    if (element.notify)
        element.notify("onDraw");
    else
        element.visible = element.visible;
    element.window.update();
}

function extend(table, more) {
    var merged = {}, name;
    for (name in table)
        merged[name] = table[name];
    for (name in more)
        merged[name] = more[name];
    return merged;
}

var drawn = { onDraw: redraw };
var mouse = { mousedown: click, mouseup: click, click: click, "mousedown captured": click };
var keys = { keydown: pressA, keyup: pressA, "keydown captured": pressA };
var all = extend(drawn, extend(mouse, keys));
var laidOut = { layout: function (element) { element.window.layout.layout(true); } };

// `triggers` gives the input that provokes each handler or event; `notifies` the names that `notify` reaches.
var kinds = [
    { type: "button", text: "&Knob", notifies: ["onClick", "onDraw"], triggers: extend(all, {
        onClick: click, onActivate: focus, onDeactivate: focusAndLeave,
        onShortcutKey: function (e) { activate(e.window); pressKey(e, "Alt+K"); } }) },
    { type: "iconbutton", notifies: ["onClick", "onDraw"], triggers: extend(all, { onClick: click }) },
    { type: "checkbox", notifies: ["onClick"], triggers: extend(all, { onClick: click, onActivate: focus }) },
    { type: "radiobutton", notifies: ["onClick"], triggers: extend(mouse, {
        onClick: click, onDeactivate: focusAndLeave }) },
    { type: "statictext", text: "&Label", notifies: ["onDraw"], triggers: extend(drawn, extend(mouse, {
        onShortcutKey: function (e) { activate(e.window); pressKey(e, "Alt+L"); } })) },
    { type: "edittext", notifies: ["onChange"], triggers: extend(all, {
        onChanging: clickAndType, onChange: clickAndType, onEnterKey: clickAndType,
        onActivate: click, onDeactivate: focusAndLeave }) },
    { type: "edittext", properties: { multiline: true }, notifies: ["onChange"], triggers: {
        onChanging: clickAndType, onChange: function (e) { clickAndType(e); e.window.other.active = true; } } },
    { type: "slider", size: [120, 20], notifies: ["onChange", "onDraw"], triggers: extend(all, {
        onChanging: click, onChange: pressRight }) },
    { type: "scrollbar", size: [120, 17], notifies: ["onChange"], triggers: extend(mouse, {
        onChanging: click, onChange: function (e) { click(e, [115, 8]); } }) },
    { type: "progressbar", triggers: extend(drawn, mouse) },
    { type: "image", triggers: extend(drawn, mouse) },
    { type: "customView", notifies: ["onDraw"], triggers: all },
    { type: "customButton", notifies: ["onDraw"], triggers: extend(all, { onClick: click }) },
    { type: "customBoundedValue", notifies: ["onDraw"], triggers: drawn },
    { type: "group", fill: true, triggers: extend(laidOut, extend(drawn, mouse)) },
    { type: "panel", fill: true, triggers: extend(laidOut, extend(drawn, mouse)) },
    { type: "tabbedpanel", notifies: ["onChange", "onDraw"], triggers: extend(drawn, extend(mouse, {
        onChange: function (e) { for (var x = 5; x < e.size.width && e.selection === e.children[0]; x += 12) click(e, [x, 12]); }
    })) },
    { type: "dropdownlist", items: ["a", "b", "c"], notifies: ["onChange", "onDraw"], triggers: extend(keys, {
        onChange: function (e) { focus(e); pressKey(e, "Down"); }, onActivate: focus }) },
    { type: "listbox", items: ["a", "b", "c"], notifies: ["onChange", "onDraw"], triggers: extend(all, {
        onChange: function (e) { click(e, [20, 10]); },
        onDoubleClick: function (e) { doubleClick(e, [20, 10]); } }) },
    { type: "treeview", items: ["a", "b"], notifies: ["onChange", "onDraw"], triggers: extend(all, {
        onChange: function (e) { click(e, [40, 10]); },
        onExpand: function (e) { e.selection = 0; pressRight(e); },
        onCollapse: function (e) { e.items[0].expanded = true; e.selection = 0; focus(e); pressKey(e, "Left"); } }) },
    { type: "lumexplayer", text: movie, notifies: ["onDraw"], triggers: extend(drawn, {
        onPing: function (e) { e.invokePlayerFunction("run", "Outlink.call('onPing')"); } }) },
    { type: "window", notifies: ["onClose"], triggers: extend(laidOut, extend(mouse, extend(keys, {
        onShow: function () {},
        onClose: clickCloseBox,
        onMove: function (w) { w.location = [w.location.x + 10, w.location.y]; settle(); },
        onResize: function (w) { w.size = [w.size.width + 10, w.size.height]; settle(); },
        onActivate: function (w) { activate(w); },
        onDeactivate: function (w) {
            activate(w);
            var another = new Window("palette");
            another.show();
            activate(another);
            another.close();
        } }))) },
];

function makeElement(kind, window) {
    window.other = window.add("button", undefined, "Other");
    if (kind.type === "window")
        return window;
    var group = window.add("group"), element;
    if (kind.type === "treeview") {
        element = group.add(kind.type, [0, 0, 120, 80]);
        kind.items.forEach(function (text) { element.add("node", text).add("item", text + "1"); });
    } else if (kind.items) {
        element = group.add(kind.type, [0, 0, 120, 80], kind.items);
    } else {
        element = group.add(kind.type, undefined, kind.text, kind.properties);
    }
    if (kind.type === "tabbedpanel")
        ["A", "B"].forEach(function (text) { element.add("tab", undefined, text).add("button", undefined, text); });
    if (kind.fill)
        element.add("button", undefined, "Inside");
    if (kind.size || element.preferredSize.width < 20)
        element.preferredSize = kind.size || [60, 30];
    return element;
}

// What a handler does to its element the first time that it runs. A window is its own element and has no
// parent, so the first two leave it alone.
var actions = {
    "removes the element": function (element) {
        if (element.parent)
            element.parent.remove(element);
    },
    "removes its parent": function (element) {
        if (element.parent)
            element.window.remove(element.parent);
    },
    "closes the window": function (element) { element.window.close(); },
    "empties the list": function (element) {
        if (element.removeAll)
            return element.removeAll();
        var container = element.parent || element;
        while (container.children.length > 0)
            container.remove(0);
    },
    "shows a dialog": function () {
        var dialog = new Window("dialog");
        dialog.add("button", undefined, "Inner");
        whenIdle(function () { dialog.close(7); });
        assertEqual(dialog.show(), 7);
    },
    "throws": function () { throw new Error("on purpose"); },
    "collects": function () { gc(); },
    "lets go of its window and collects": function (element, held) {
        held.window.close();
        held.window = held.element = null;
        gc();
    },
};

// A script's layout is asked by the layout pass, a handler by a notification, a listener by an event; a
// listener of the window that captures an event runs before the element's own.
function listen(element, name, handler) {
    var captured = / captured$/.test(name);
    if (name === "layout")
        element.layout = { layout: handler };
    else if (/^on/.test(name))
        element[name] = handler;
    else if (captured)
        element.window.addEventListener(name.split(" ")[0], handler, true);
    else
        element.addEventListener(name, handler);
}

// A handler that has removed its element leaves the input nothing to reach, or a dead element.
function isExpected(error) {
    return error.message.indexOf("on purpose") >= 0 || error.number === 45 || error.number === -33;
}

// Runs one case, in a window of `windowType`. Nothing but `held` keeps the window, so that a handler can
// let go of it.
function runCase(kind, windowType, name, act, provoke) {
    var held = { window: new Window(windowType, kind.type) }, outcome = { runs: 0, caught: 0 };
    held.element = makeElement(kind, held.window);
    listen(held.element, name, function () {
        if (outcome.runs++ === 0)
            act(held.element, held);
        gc();
    });
    function attempt(action) {
        try {
            if (held.element)
                action();
        } catch (error) {
            if (!isExpected(error))
                throw error;
            outcome.caught++;
        }
    }
    function play() {
        // The second time finds the element wherever the first one left it.
        attempt(function () { provoke(held.element); settle(); });
        attempt(function () { provoke(held.element); settle(); });
        attempt(function () { held.window.close(); });
    }
    if (windowType === "dialog") {
        whenIdle(play);
        attempt(function () { held.window.show(); });
    } else {
        attempt(function () { held.window.show(); });
        play();
    }
    settle();
    return outcome;
}

function casesOf(kind) {
    var cases = [];
    for (var name in kind.triggers)
        cases.push({ name: name, how: "input", provoke: kind.triggers[name] });
    (kind.notifies || []).forEach(function (name) {
        cases.push({ name: name, how: "notify", provoke: function (element) { element.notify(name); } });
    });
    return cases;
}

each(["palette", "dialog"], function (windowType) {
    for (var actionName in actions) {
        test("a handler in a " + windowType + " that " + actionName, function () {
            kinds.forEach(function (kind) {
                casesOf(kind).forEach(function (row) {
                    var what = kind.type + " " + row.name + " by " + row.how;
                    try {
                        var outcome = runCase(kind, windowType, row.name, actions[actionName], row.provoke);
                        assert(outcome.runs > 0, "the handler never ran");
                        var errors = takeHandlerErrors().length + outcome.caught;
                        assert(actionName !== "throws" || errors > 0, "the error was lost");
                    } catch (error) {
                        reportFailure(windowType + ", " + actionName + ", " + what + ": " + error.message);
                    }
                });
            });
        });
    }
});
