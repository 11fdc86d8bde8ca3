// N windows whose listeners and script layout close over the window: shown, laid out, closed, dropped.
var n = Number(scriptArgs[0]), checksum = 0;
for (var i = 0; i < n; i++) {
    (function () {
        var w = new Window("palette", "Listeners"), button = w.add("button", undefined, "OK");
        w.add("edittext", undefined, "text");
        button.addEventListener("click", function () { w.close(); });
        w.addEventListener("keydown", function () { return w.children.length; }, true);
        w.layout = {
            layout: function () { button.location = [10, 10]; w.preferredSize = [120, 60]; },
            resize: function () { return w.size; }
        };
        w.show();
        w.update();
        w.close();
        checksum += w.visible ? 0 : 1;
    })();
}
print("checksum " + checksum);
