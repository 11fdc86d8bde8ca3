// What a window is told as the user and the script act on it. Each key starts one step.
var events = new Window("window", "Events", [300, 200, 500, 300], { resizeable: true });
var view = events.add("customView", [10, 10, 110, 60]);
events.add("button", [120, 10, 190, 40], "Focus").active = true;

["mouseover", "mouseout", "mousedown", "mouseup", "click"].forEach(function (type) {
    view.addEventListener(type, function () { print(type); });
});

function watchGeometry(window) {
    function where() {
        return [window.location.x, window.location.y] + " " + [window.size.width, window.size.height];
    }
    window.onMoving = function () { print("moving"); };
    window.onResizing = function () { print("resizing"); };
    window.onMove = function () { print("move " + where()); };
    window.onResize = function () { print("resize " + where()); };
}

function moveByScript() {
    watchGeometry(events);
    events.location = [100, 100];
    events.size = [300, 200];
    events.frameLocation = [10, 20];
    events.bounds = [10, 20, 110, 70];
    print("moved");
}

// Keeps the current window as a script would, and says when the windows are told out of order.
var current = null;
function trackActivation(window) {
    window.onActivate = function () {
        if (current) print(window.text + " gained activation while " + current.text + " was current");
        current = window;
    };
    window.onDeactivate = function () {
        if (current !== window) print(window.text + " lost activation that it did not have");
        current = null;
    };
    window.addEventListener("keydown", function (event) {
        if (event.keyName === "C") print("current " + (current && current.text));
    });
}

var palettes = [];
function showPalettes() {
    ["A", "B"].forEach(function (title) {
        var palette = new Window("palette", title);
        palette.add("button", undefined, "Focus").active = true;
        trackActivation(palette);
        palette.show();
        palettes.push(palette);
    });
    palettes[1].addEventListener("keydown", function (event) {
        if (event.keyName === "D") showDialog();
    });
}

function showDialog() {
    var dialog = new Window("dialog", "D");
    dialog.add("button", undefined, "OK");
    trackActivation(dialog);
    var onActivate = dialog.onActivate;
    dialog.onActivate = function () {
        onActivate();
        print("in the dialog, B active " + palettes[1].active);
    };
    dialog.show();
}

function showHiddenPalettes() {
    [function (palette) { palette.hide(); }, function (palette) { palette.close(); }].forEach(function (act) {
        var palette = new Window("palette", "Hidden");
        palette.onShow = function () { act(palette); };
        palette.show();
    });
    var next = new Window("palette", "Next");
    next.show();
    palettes.push(next);
}

trackActivation(events);
events.addEventListener("keydown", function (event) {
    var name = event.keyName;
    if (name === "CapsLock" || name === "A") print(name + " " + event.getModifierState("CapsLock"));
    if (name === "G") moveByScript();
    if (name === "S") print("settled");
    if (name === "M") events.maximized = !events.maximized;
    if (name === "P") showPalettes();
    if (name === "H") showHiddenPalettes();
    if (name === "Q") {
        palettes.forEach(function (palette) { palette.close(); });
        events.close();
    }
});
events.show();
print("shown");
