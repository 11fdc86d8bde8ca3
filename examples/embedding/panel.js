// `area`, `setBrightness` and `quit` come from the host; see main.cpp.

area.orientation = "column";
area.margins = 16;
area.add("statictext", undefined, "A script made all that you see here.");
var field = area.add("edittext", undefined, "World");
field.characters = 20;

var dark = area.add("checkbox", undefined, "Dark");
dark.onClick = function () { setBrightness(this.value ? 0 : 1); };

var buttons = area.add("group");
buttons.add("button", undefined, "Greet").onClick = function () {
    var dialog = new Window("dialog", "Greeting");
    dialog.add("statictext", undefined, "Hello, " + field.text + "!");
    dialog.add("button", undefined, "OK");
    dialog.show();
};
buttons.add("button", undefined, "Quit").onClick = quit;

area.layout.layout(true);
