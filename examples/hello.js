var dialog = new Window("dialog", "Hello");
dialog.add("statictext", undefined, "What is your name?");
var field = dialog.add("edittext", undefined, "World");
field.characters = 20;
dialog.add("button", undefined, "OK");

if (dialog.show() === 1)
    print("Hello, " + field.text + "!");
