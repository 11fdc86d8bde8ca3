// Controls that need a window manager for their focus and their pop-ups.
var dialog = new Window("dialog", "Controls");
dialog.orientation = "column";
dialog.alignChildren = "left";

var row = dialog.add("group");
var first = row.add("edittext", undefined, "");
row.add("statictext", undefined, "&Name:");
var name = row.add("edittext");
name.enabled = false;
first.characters = name.characters = 8;
first.onChanging = function () { print("typed " + first.text + " " + first.active + " " + name.active); };

var save = dialog.add("button", undefined, "&Save");
save.text = "Save";
save.onShortcutKey = function () { print("shortcut " + save.shortcutKey); };

var line = dialog.add("group");
var field = line.add("edittext", undefined, "hello world");
field.characters = 12;
var replace = line.add("button", undefined, "Replace");
replace.onClick = function () {
    var selected = field.textselection;
    field.textselection = "X";
    print("replaced " + selected + ": " + field.text);
};

var list = dialog.add("listbox", [0, 0, 120, 6 * 20 + 2], ["one", "two", "three", "four", "five", "six"],
    { multiselect: true });
list.items[3].enabled = false;
list.onChange = function () { print("selected " + list.selection.join(",")); };

var choice = dialog.add("dropdownlist", undefined, ["One", "Two", "Three"]);
choice.itemSize = [100, 20];
choice.onChange = function () { print("chose " + choice.selection.text); };

dialog.onShow = function () {
    list.itemSize = [100, 20];
    // The places that the test clicks, within the window's content.
    [field, replace, list, choice].forEach(function (element) {
        var bounds = element.windowBounds;
        print(bounds.left + " " + bounds.top + " " + bounds.width + " " + bounds.height);
    });
};
first.active = true;
print("result " + dialog.show());
