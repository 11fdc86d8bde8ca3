var form = new Window("dialog", "Form");
var row = form.add("group");
row.add("statictext", undefined, "&Name:");
var nameField = row.add("edittext");
nameField.characters = 20;
form.add("edittext").enabled = false;
var password = form.add("edittext", undefined, "", { noecho: true });
var notes = form.add("edittext", undefined, "", { multiline: true });
var subscribe = form.add("checkbox", undefined, "&Subscribe");
var sizes = form.add("group");
["Small", "Medium", "&Large"].forEach(function (size) {
    sizes.add("radiobutton", undefined, size).onClick = function () { print(size); };
});
var volume = form.add("slider", undefined, 10.5);
form.add("button", undefined, "OK");

nameField.onChange = function () { print("name " + this.text); };
nameField.active = true;

print("result " + form.show());
print(JSON.stringify([nameField.text, password.text, notes.text, subscribe.value, volume.value]));
