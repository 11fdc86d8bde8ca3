// A dialog that asks one thing. Return presses OK, Escape presses Cancel, and Alt+N leads to the field.

var dialog = new Window("dialog", "Rename");
dialog.alignChildren = "fill";

var row = dialog.add("group");
row.add("statictext", undefined, "&New name:");
var field = row.add("edittext", undefined, "Untitled");
field.characters = 24;
field.active = true;

var buttons = dialog.add("group");
buttons.alignment = "right";
var ok = buttons.add("button", undefined, "OK");
buttons.add("button", undefined, "Cancel");

// A name cannot be empty.
field.onChanging = function () {
    ok.enabled = this.text !== "";
};

// OK ends the dialog with 1; Cancel, Escape and the close box with 2.
if (dialog.show() === 1)
    print("Renamed to " + field.text);
else
    print("Left as it was");
