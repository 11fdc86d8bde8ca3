// N dialogs, each closing itself as soon as it is shown, with handlers that close over it.
var n = Number(scriptArgs[0]), checksum = 0;
for (var i = 0; i < n; i++) {
    (function () {
        var dialog = new Window("dialog", "Dialog"), field = dialog.add("edittext", undefined, "text");
        dialog.add("button", undefined, "OK").onClick = function () { dialog.close(1); };
        dialog.onShow = function () {
            field.text = "shown";
            checksum++;
            dialog.close();
        };
        dialog.show();
    })();
}
print("checksum " + checksum);
