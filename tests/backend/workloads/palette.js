// One palette on screen, whose controls and list items come and go N times.
var n = Number(scriptArgs[0]), palette = new Window("palette", "Palette");
var list = palette.add("listbox", [0, 0, 200, 100], ["first"]), group = palette.add("group"), checksum = 0;
palette.show();
for (var i = 0; i < n; i++) {
    var control = group.add(i % 2 ? "button" : "edittext", undefined, "Control " + i);
    var item = list.add("item", "Item " + i);
    control.onClick = function () { return item; };
    if (i % 100 === 0)
        palette.layout.layout(true);
    group.remove(control);
    list.remove(item);
    checksum += group.children.length === 0 && list.items.length === 1 ? 1 : 0;
}
palette.close();
print("checksum " + checksum);
