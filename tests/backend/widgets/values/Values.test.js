// A shown control that has the focus. `control.take()` gives its notifications so far.
function makeControl(type, size, value, minimum, maximum) {
    var palette = new Window("palette"), control = palette.add(type, undefined, value, minimum, maximum), told = [];
    control.preferredSize = size;
    control.onChanging = function () { told.push("~" + this.value); };
    control.onChange = function () { told.push("=" + this.value); };
    control.take = function () { return told.splice(0); };
    palette.show();
    activate(palette);
    control.active = true;
    return control;
}

test("keys move a slider by exact steps, each with one notification; a script's value has none", function () {
    var slider = makeControl("slider", [200, 17], 0, -0.5, 50);
    slider.value = 0.125;
    each(["Right", "PgUp", "Left", "End", "Right", "Home"], pressKey.bind(null, slider));
    slider.notify();
    assertEqual(slider.take(), ["=1.125", "=21.125", "=20.125", "=50", "=-0.5", "=-0.5"]);
});

test("a drag reports each step, with its fraction, and commits once", function () {
    var slider = makeControl("slider", [200, 17], 0, 0, 1);
    pressMouse(slider, [7, 8]);
    moveMouse(slider, [100, 8]);
    assert(Math.abs(slider.value - 0.5) < 0.02 && String(slider.value).length <= 5, String(slider.value));
    var middle = slider.value;
    moveMouse(slider, [199, 8]);
    releaseMouse(slider, [199, 8]);
    assertEqual(slider.take(), ["~" + middle, "~1", "=1"]);
});

test("a slider survives any numbers, and a handler that removes it", function () {
    var slider = makeControl("slider", [200, 17], 5), palette = slider.window;
    each([[0, -5, 5], [0, 0, 0], [0, -Infinity, Infinity], [1e308, -1e308, 1e308], [0, 0, 5e-324]],
        function (value, minimum, maximum) {
            slider.minvalue = minimum;
            slider.maxvalue = maximum;
            slider.value = value;
            pressKey(slider, "Right");
            pressMouse(slider, [7, 8]);
            moveMouse(slider);
            releaseMouse(slider);
        });
    assertEqual(slider.take()[0], "=1");

    slider = makeControl("slider", [200, 17], 5);
    slider.onChanging = function () { this.parent.remove(this); };
    palette = slider.window;
    click(slider);
    assertEqual(palette.children.length, 0);
});

test("a scroll bar moves by its deltas, along its longer side", function () {
    var bar = makeControl("scrollbar", [200, 17], 0, 0, 10);
    bar.stepdelta = 0.25;
    click(bar, [195, 8]);
    click(bar, [170, 8]);
    assertEqual(bar.take(), ["~0.25", "=0.25", "~2.25", "=2.25"]);

    bar.window.size = [250, 250];
    bar.size = [17, 200];
    click(bar, [8, 4]);
    assertEqual(bar.take(), ["~2", "=2"]);

    pressMouse(bar, [8, 57]);
    moveMouse(bar, [8, 120]);
    releaseMouse(bar, [8, 120]);
    assert(bar.value > 5 && bar.value % 0.25 === 0, String(bar.value));
});

test("a progress bar shows its fraction of any range, and keeps its picture while it is disabled", function () {
    var palette = new Window("palette"), bar = palette.add("progressbar");
    palette.show();
    var places = [[20, 8], [45, 8], [55, 8], [90, 8]];
    var empty = places.map(pixelAt.bind(null, bar));
    function picture() {
        return places.map(function (place, i) { return pixelAt(bar, place) === empty[i] ? "." : "x"; }).join("");
    }
    each([[50, 100, "xx.."], [0.0003, 0.001, "x..."], [3e9, 4e9, "xxx."], [1e308, 1e308, "xxxx"], [0, 0, "...."]],
        function (value, maximum, expected) {
            bar.maxvalue = maximum;
            bar.value = value;
            assertEqual(picture(), expected);
        });

    bar.enabled = false;
    bar.maxvalue = bar.value = 10;
    bar.enabled = true;
    assertEqual(picture(), "....");
    bar.value = 5;
    assertEqual(picture(), "xx..");
});

test("each bar prefers 100 by 17, whichever way it runs", function () {
    var palette = new Window("palette");
    var bars = ["slider", "scrollbar", "progressbar"].map(function (type) { return palette.add(type); });
    bars.push(palette.add("scrollbar", [0, 0, 17, 200]));
    palette.show();
    bars.forEach(function (bar) { assertEqual(bar.preferredSize, [100, 17]); });
});
