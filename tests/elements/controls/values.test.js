function rangeOf(control) {
    return [control.value, control.minvalue, control.maxvalue];
}

test("the arguments give the value and its limits, and the value is held to them", function () {
    var window = new Window("palette");
    each([
        ["slider", [], [0, 0, 100]],
        ["slider", [150, 120, 200], [150, 120, 200]],
        ["slider", [undefined, 10, 20], [10, 10, 20]],
        ["scrollbar", [500, -5.5], [100, -5.5, 100]],
        ["progressbar", [], [0, 0, 100]],
        ["progressbar", [300, 400], [300, 0, 400]],
        ["progressbar", [-5, -1], [0, 0, 0]]
    ], function (type, given, expected) {
        assertEqual(rangeOf(window.add.apply(window, [type, undefined].concat(given))), expected);
    });

    assertEqual(window.add("slider", undefined, 1, 0, 2, { name: "a" }), window.a);
    assertEqual(window.add("progressbar", undefined, 1, 2, { name: "b" }), window.b);
});

test("a scroll bar jumps a fifth of its first range", function () {
    var window = new Window("palette");
    each([[0, 200, 40], [10, 13, 0], [0, 3e9, 6e8], [-1e12, 1e12, 4e11]], function (minimum, maximum, jump) {
        var bar = window.add("scrollbar", undefined, 0, minimum, maximum);
        assertEqual([bar.stepdelta, bar.jumpdelta], [1, jump]);
    });
});

test("a progress bar always begins at 0", function () {
    var bar = new Window("palette").add("progressbar { minvalue: 10, value: 5 }");
    assertEqual(rangeOf(bar), [5, 0, 100]);
    bar.value = -5;
    assertEqual(bar.value, 0);
});

test("what is no number is refused, and the old value kept", function () {
    var window = new Window("palette");
    // A delta must be of the type number as well.
    each([
        ["slider", "value", 19], ["slider", "minvalue", 19], ["slider", "maxvalue", 19],
        ["scrollbar", "stepdelta", 47], ["scrollbar", "jumpdelta", 47], ["progressbar", "value", 19],
        ["progressbar", "maxvalue", 19], ["customBoundedValue", "value", 19]
    ], function (type, property, codeForText) {
        var control = window.add(type), old = control[property];
        assertThrows(19, function () { control[property] = NaN; });
        assertThrows(codeForText, function () { control[property] = "abc"; });
        assertEqual(control[property], old);
    });
});
