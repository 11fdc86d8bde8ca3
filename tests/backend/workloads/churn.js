// N windows, each with a handler that closes over it: shown, painted, closed, dropped.
var n = Number(scriptArgs[0]);
function cycle() {
    var w = new Window("palette", "Churn");
    w.add("statictext", undefined, "Name");
    w.add("edittext", undefined, "hello");
    var buttons = w.add("group");
    var ok = buttons.add("button", undefined, "OK");
    buttons.add("button", undefined, "Cancel");
    ok.onClick = function () { w.close(); };
    w.show();
    w.update();
    ok.notify();
    return w.visible ? 0 : 1;
}
var checksum = 0;
for (var i = 0; i < n; i++) checksum += cycle();
print("checksum " + checksum);
