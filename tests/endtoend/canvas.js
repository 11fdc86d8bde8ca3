var canvas = new Window("window", "Canvas", [200, 150, 500, 350], { resizeable: true, closeOnKey: "Ctrl+W" });
var view = canvas.add("customView", [20, 30, 220, 130]);
var button = canvas.add("button", [20, 150, 120, 180], "Focus");
var red = view.graphics.newBrush(view.graphics.BrushType.SOLID_COLOR, [1, 0, 0]);
var spot = null;

view.onDraw = function () {
    if (!spot) return;
    this.graphics.newPath();
    this.graphics.rectPath(spot[0], spot[1], 10, 10);
    this.graphics.fillPath(red);
};
view.addEventListener("mousedown", function (event) {
    spot = [event.clientX, event.clientY];
    view.notify("onDraw");
    print("button " + event.button + " at " + spot + " on screen " + [event.screenX, event.screenY]);
});
canvas.addEventListener("keydown", function (event) {
    if (event.keyName === "K") print("key K, shift " + event.shiftKey + ", at " + event.target.text);
    if (event.keyName === "L") print("location " + [canvas.location.x, canvas.location.y]);
    if (event.keyName === "M") canvas.maximized = !canvas.maximized;
    if (event.keyName === "N") canvas.minimized = true;
    if (event.keyName === "H") showAgain();
    if (event.keyName === "S") print("active " + canvas.active + ", minimized " + canvas.minimized);
});
function showAgain() {
    canvas.onMove = function () { print("moved"); };
    canvas.hide();
    canvas.show();
    canvas.update();
    canvas.onMove = null;
    print("shown again");
}
canvas.onResizing = function () {
    canvas.onResizing = null;
    print("resizing");
};
// The window manager reports a new state and a new size apart, in either order.
var reported = "size 300,200";
canvas.onResize = function () {
    if (canvas.maximized !== canvas.size.width > 1000) return;
    var state = canvas.maximized ? "maximized" : "size " + [canvas.size.width, canvas.size.height];
    if (state !== reported) print(state);
    reported = state;
};
canvas.onClose = function () {
    palette.close();
    print("closed");
};

var palette = new Window("palette", "Inactive", [900, 600, 1000, 650]);
palette.active = false;

button.active = true;
canvas.show();
palette.show();
print("shown");
