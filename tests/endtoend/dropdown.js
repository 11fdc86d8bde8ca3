var dialog = new Window("dialog", "Choose");
var list = dialog.add("dropdownlist", [10, 10, 150, 34], ["One", "-", "Two", "Three"]);
dialog.add("button", [10, 50, 150, 74], "OK");
dialog.add("button", [10, 80, 150, 104], "Cancel");
list.itemSize = [100, 20];
list.onChange = function () { print("chose " + this.selection.text); };
list.active = true;
dialog.size = [160, 120];
print("result " + dialog.show());
