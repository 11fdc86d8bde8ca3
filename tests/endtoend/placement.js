// Shows a window for each case named in the arguments, one after the other, and prints where the window
// reads itself to be right after show(), after update() and in its first activation: one line when all agree.
// A move or a resize that it is told meanwhile is printed too. N ends a case and shows the next.
var cases = {
    "Centred palette": ["palette", function () {}],
    "Centred dialog": ["dialog", function () {}],
    "By location": ["palette", function (window) { window.location = [100, 400]; }],
    "By frame location": ["palette", function (window) { window.frameLocation = [100, 400]; }]
};

function where(window) {
    var bounds = window.bounds;
    return [[window.location.x, window.location.y], [window.frameLocation.x, window.frameLocation.y],
        [window.frameSize.width, window.frameSize.height], [window.size.width, window.size.height],
        [bounds.left, bounds.top, bounds.right, bounds.bottom]].join(" ");
}

function showCase(index) {
    var name = scriptArgs[index];
    if (name === undefined) return;
    var type = cases[name][0], window = new Window(type, name), readings = {}, expected = type === "dialog" ? 2 : 3;
    window.add("button", undefined, "Press N").active = true;
    cases[name][1](window);

    function read(moment) {
        readings[moment] = where(window);
        var values = Object.keys(readings).map(function (key) { return readings[key]; });
        if (values.length !== expected) return;
        var agree = values.every(function (value) { return value === values[0]; });
        print(name + ": " + (agree ? values[0] : JSON.stringify(readings)));
    }
    window.onMove = window.onResize = function () { print(name + ": told of a move to " + where(window)); };
    window.onActivate = function () {
        window.onActivate = null;
        read("activated");
        if (type === "dialog") {
            window.update();
            read("updated");
        }
    };
    window.addEventListener("keydown", function (event) {
        if (event.keyName !== "N") return;
        window.close();
        if (type !== "dialog") showCase(index + 1);
    });

    window.show();
    if (type === "dialog") return showCase(index + 1);
    read("shown");
    window.update();
    read("updated");
}

// What a new user would write: a second palette just right of the first, both on their first showing.
function showSideBySide() {
    var first = new Window("palette", "First"), second = new Window("palette", "Second");
    first.add("statictext", undefined, "The first palette");
    second.add("statictext", undefined, "The second palette, a little taller").preferredSize.height = 80;
    second.add("button", undefined, "Press N").active = true;
    second.addEventListener("keydown", function () {
        first.close();
        second.close();
    });
    first.show();
    second.frameLocation = [first.frameLocation.x + first.frameSize.width, first.frameLocation.y];
    second.show();
    print("side by side");
}

if (scriptArgs[0] === "side by side")
    showSideBySide();
else
    showCase(0);
