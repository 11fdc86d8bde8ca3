// A tree of folders beside a list of what the chosen folder holds. Arrow keys move in both.

var library = {
    "Fiction": {
        "Novels": [["Middlemarch", 1871], ["Persuasion", 1817], ["Bleak House", 1853]],
        "Stories": [["Dubliners", 1914]]
    },
    "Science": {
        "Mathematics": [["Elements", -300], ["Disquisitiones", 1801]],
        "Astronomy": [["Sidereus Nuncius", 1610]]
    }
};

var browser = new Window("dialog", "Library", undefined, { resizeable: true });
browser.orientation = "row";
browser.alignChildren = ["fill", "fill"];

var tree = browser.add("treeview", [0, 0, 160, 220]);
var books = browser.add("listbox", [0, 0, 260, 220], undefined,
    { numberOfColumns: 2, showHeaders: true, columnTitles: ["Title", "Year"], columnWidths: [180, 60] });

// A node holds other items; an item is a leaf. Each keeps the data it stands for in a property of its own.
for (var topic in library) {
    var node = tree.add("node", topic);
    for (var shelf in library[topic])
        node.add("item", shelf).books = library[topic][shelf];
    node.expanded = true;
}

tree.onChange = function () {
    books.removeAll();
    var shelf = this.selection;
    if (!shelf || !shelf.books)
        return;
    shelf.books.forEach(function (book) {
        var row = books.add("item", book[0]);
        row.subItems[0].text = book[1] < 0 ? -book[1] + " BC" : book[1];
    });
    books.selection = 0;
};

books.onDoubleClick = function () {
    if (this.selection)
        alert(this.selection.text + ", " + this.selection.subItems[0].text);
};

browser.onResizing = browser.onResize = function () {
    this.layout.resize();
};

tree.selection = tree.items[0].items[0];
browser.show();
