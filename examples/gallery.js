// Every control in one window. Hold Alt to reach one by its underlined letter.

var LABEL_WIDTH = 96;

var gallery = new Window("dialog", "Gallery");
gallery.alignChildren = "fill";

var tabs = gallery.add("tabbedpanel");

function addPage(title) {
    var page = tabs.add("tab", undefined, title);
    page.alignChildren = ["fill", "top"];
    page.margins = 12;
    return page;
}

function addSection(parent, title) {
    var section = parent.add("panel", undefined, title);
    section.alignChildren = ["fill", "top"];
    section.margins = [12, 16, 12, 12];
    section.spacing = 8;
    return section;
}

// A row that begins with a label. The label's mnemonic leads to the control that follows it.
function addRow(parent, label) {
    var row = parent.add("group");
    row.alignChildren = ["left", "center"];
    row.add("statictext", undefined, label, { name: "label" }).preferredSize.width = LABEL_WIDTH;
    return row;
}

function stretch(control) {
    control.alignment = ["fill", "center"];
    return control;
}

function addField(parent, label, text, properties) {
    return stretch(addRow(parent, label).add("edittext", undefined, text, properties));
}

function addTextPage() {
    var page = addPage("Text");

    var account = addSection(page, "Account");
    addField(account, "&Name:", "Ada Lovelace").helpTip = "As others will see it";
    addField(account, "&Password:", "analytical", { noecho: true });
    addField(account, "Member since:", "December 1815", { readonly: true });
    addField(account, "Company:", "None").parent.enabled = false;
    var notes = addField(account, "N&otes:", "Several lines, in any script:\nΕλληνικά, Русский.", { multiline: true });
    notes.preferredSize.height = 64;
    notes.parent.label.alignment = ["left", "top"];
    notes.parent.label.preferredSize.height = 20;

    var folder = "/projects/engines/analytical/translations/notes/a-to-g/final/tables";
    var path = stretch(addRow(account, "Folder:").add("statictext", undefined, folder, { truncate: "middle" }));
    path.preferredSize.width = 280;
    path.helpTip = folder;
}

function addChoicePage() {
    var page = addPage("Choices");
    var columns = page.add("group");
    columns.alignChildren = ["fill", "fill"];

    var options = addSection(columns, "Options");
    options.add("checkbox", undefined, "Check &spelling").value = true;
    options.add("checkbox", undefined, "&Wrap long lines");
    options.add("checkbox", undefined, "Share with others").enabled = false;

    var paper = addSection(columns, "Paper");
    paper.add("radiobutton", undefined, "&A4").value = true;
    paper.add("radiobutton", undefined, "&Letter");
    paper.add("radiobutton", undefined, "Le&gal");
    options.preferredSize.width = paper.preferredSize.width = 170;

    addValues(addSection(page, "Values"));
}

// A slider and a scroll bar that move each other, a number and a progress bar.
function addValues(section) {
    var row = addRow(section, "&Quality:");
    var slider = stretch(row.add("slider", undefined, 65));
    var number = row.add("statictext", undefined, "100%");
    number.alignment = ["right", "center"];
    number.characters = 5;
    number.justify = "right";
    var scrollbar = stretch(addRow(section, "Posi&tion:").add("scrollbar"));
    var progress = stretch(addRow(section, "Progress:").add("progressbar"));

    function follow() {
        slider.value = scrollbar.value = progress.value = this.value;
        number.text = Math.round(this.value) + "%";
    }
    slider.onChanging = slider.onChange = scrollbar.onChanging = scrollbar.onChange = follow;
    slider.notify();
}

function addListPage() {
    var page = addPage("Lists");
    addMessageLevels(page);

    var columns = page.add("group");
    columns.alignChildren = ["fill", "fill"];

    var chores = addSection(columns, "Several, with check marks").add("listbox", [0, 0, 160, 100],
        ["Cut the gears", "Punch the cards", "Oil the mill", "Ring the bell"], { multiselect: true });
    for (var i = 0; i < chores.items.length; i++)
        chores.items[i].checked = i < 2;
    chores.items[3].enabled = false;
    chores.selection = [0, 2];
    chores.onDoubleClick = function () {
        (this.selection || []).forEach(function (item) { item.checked = !item.checked; });
    };

    var tree = addSection(columns, "Tree").add("treeview", [0, 0, 160, 100], ["Engines", "Notes"]);
    var engines = tree.find("Engines");
    engines.add("node", "Difference").add("item", "Number 2");
    tree.selection = engines.add("item", "Analytical");
    tree.find("Notes").add("item", "Note G");
    engines.expanded = true;

    addPowers(addSection(page, "Columns"));
}

function addMessageLevels(page) {
    var levels = page.add("dropdownlist", undefined, ["Information", "Warning", "Error", "-", "Nothing", "As before"]);
    levels.title = "&Report from:";
    for (var i = 0; i < 3; i++)
        levels.items[i].image = "System" + levels.items[i].text + "Icon";
    levels.find("As before").enabled = false;
    levels.selection = 1;
}

function addPowers(section) {
    var table = section.add("listbox", [0, 0, 340, 100], undefined,
        { numberOfColumns: 3, showHeaders: true, columnTitles: ["Number", "Square", "Cube"], columnWidths: [100, 100] });
    for (var number = 1; number <= 1000; number++) {
        var row = table.add("item", number);
        row.subItems[0].text = Math.pow(number, 2);
        row.subItems[1].text = Math.pow(number, 3);
    }
    table.selection = table.find("12");
}

function addPicturePage() {
    var page = addPage("Pictures");

    var images = addSection(page, "Images with titles");
    var buttons = addSection(page, "Icon buttons");
    images.orientation = buttons.orientation = "row";
    images.alignChildren = buttons.alignChildren = ["left", "center"];
    images.spacing = 24;

    ["Information", "Warning", "Error"].forEach(function (name) {
        var image = images.add("image", undefined, "System" + name + "Icon");
        image.title = name;
        image.titleLayout = { alignment: ["center", "bottom"], spacing: 4 };
    });

    buttons.add("iconbutton", undefined, "SystemInformationIcon").title = "&Details";
    buttons.add("iconbutton", undefined, "SystemWarningIcon", { toggle: true }).helpTip = "Stays down";
    buttons.add("iconbutton", undefined, "SystemErrorIcon", { style: "toolbutton" }).helpTip = "Has no frame";
}

function addButtons() {
    var row = gallery.add("group");
    row.alignment = "right";
    row.add("button", undefined, "Cancel");
    row.add("button", undefined, "OK");
}

addTextPage();
addChoicePage();
addListPage();
addPicturePage();
addButtons();

// `quorvel-run gallery.js Choices` opens that page.
tabs.selection = tabs.find(scriptArgs[0] || "Text");
gallery.show();
