// Shows a control of each type. `take()` gives the clicks so far, each as the control's place and its value.
function makeControls(types) {
    var palette = new Window("palette"), clicks = [];
    var controls = types.map(function (type, place) {
        var control = palette.add(type, undefined, "Choice");
        control.onClick = function () { clicks.push(place + ":" + this.value); };
        return control;
    });
    controls.take = function () { return clicks.splice(0); };
    controls.values = function () { return controls.map(function (control) { return control.value; }); };
    palette.show();
    activate(palette);
    return controls;
}

test("the mouse, the space bar and notify flip a check box; a script's value notifies nothing", function () {
    var controls = makeControls(["checkbox"]), box = controls[0];
    click(box);
    pressKey(box, "Space");
    box.notify();
    box.value = false;
    click(box);
    box.enabled = false;
    click(box);
    assertEqual(controls.take(), ["0:true", "0:false", "0:true", "0:true"]);
});

test("a click checks a radio button for good, and clears only its own group", function () {
    var controls = makeControls(["radiobutton", "radiobutton", "checkbox", "radiobutton"]);
    var markOf = function (button) { return pixelAt(button, [7, Math.floor(button.size.height / 2)]); };
    var clear = markOf(controls[0]);
    each([controls[3], controls[0], controls[1], controls[1]], click);
    assertEqual(controls.take(), ["3:true", "0:true", "1:true", "1:true"]);
    assertEqual(controls.values(), [false, true, false, true]);
    assertEqual([0, 1, 3].map(function (i) { return markOf(controls[i]) === clear; }), [true, false, false]);

    controls[0].notify();
    assertEqual(controls.values(), [true, false, false, true]);
});

test("arrow keys walk a radio group to its ends, past what is disabled or hidden", function () {
    var controls = makeControls(["radiobutton", "radiobutton", "radiobutton", "radiobutton", "radiobutton", "checkbox", "radiobutton"]);
    controls[1].enabled = controls[3].visible = false;
    controls[0].active = true;
    each([["Down", 2], ["Right", 4], ["Down", 4], ["Up", 2], ["Left", 0], ["Up", 0]], function (key, place) {
        pressKey(controls[0], key);
        assertEqual(controls.take(), [place + ":true"]);
    });

    controls[2].onClick = function () { this.parent.remove(this); };
    pressKey(controls[0], "Down");
    assertEqual(controls[0].value, false);
});

test("none of the text is cut off at the preferred size", function () {
    var palette = new Window("palette"), box = palette.add("checkbox", undefined, "Hjg HH"), g = box.graphics;
    g.font = "dialog-Bold:30";
    g.foregroundColor = g.newPen(0, [1, 0, 0], 1);
    palette.show();
    var ink = countPixels(box, 0xff0000);
    box.size = [box.size.width + 8, box.size.height + 8];
    assert(ink > 200);
    assertEqual(countPixels(box, 0xff0000), ink);
});
