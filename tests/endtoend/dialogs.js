function makeDialog(title) {
    var dialog = new Window("dialog", title, [100, 100, 400, 150]);
    dialog.add("button", [10, 10, 90, 40], "OK");
    dialog.add("button", [110, 10, 190, 40], "Five").onClick = function () { dialog.close(5); };
    dialog.add("button", [210, 10, 290, 40], "Nest").onClick = function () {
        var inner = makeDialog("Inner");
        inner.location = [100, 300];
        print("inner " + inner.show());
    };
    return dialog;
}

var dialog = makeDialog("");
for (var run = 1; run <= 6; run++) {
    dialog.text = "Run " + run;
    print("result " + dialog.show());
}

var vetoes = 1;
dialog.text = "Stubborn";
dialog.onClose = function () {
    print("asked");
    return vetoes-- <= 0;
};
print("result " + dialog.show());

alert("Hello", "Alert");
print(confirm("Sure?", false, "Confirm"));
print(prompt("Name?", "", "Prompt"));
