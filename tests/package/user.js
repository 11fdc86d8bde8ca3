// Plays the user, after the embedding example's script.

function backgroundLevel() {
    return area.graphics.newBrush(area.graphics.BrushType.THEME_COLOR, "background").color[0];
}

var lightLevel = backgroundLevel();
dark.notify();
if (!(backgroundLevel() < lightLevel))
    throw new Error("the theme has not become darker");
if (!(buttons.location.y > field.location.y && field.size.width > 0))
    throw new Error("the area is not laid out");

var dialog = new Window("dialog");
dialog.onActivate = function () { this.close(); };
dialog.show();
buttons.children[1].notify();
