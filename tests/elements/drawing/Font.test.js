function newFont(args) {
    return Quorvel.newFont.apply(Quorvel, args);
}

test("descriptions give a family, a substitute, a style and a size", function () {
    each([
        [["Courier New:14"], ["Courier New", "", "", 14]],
        [["Arial-bold"], ["Arial", "", "Bold", 10]],
        [[" Arial || Helvetica -Italic:9.5pt "], ["Arial", "Helvetica", "Italic", 9.5]],
        [["Arial|Helvetica:20"], ["Arial", "", "", 10]],
        [["Arial:9", 12], ["Arial", "", "", 12]],
        [["Segoe-UI||A:B", "BoldItalic", 9], ["Segoe-UI", "A:B", "BoldItalic", 9]],
        [["Arial", Quorvel.FontStyle.ITALIC, 12], ["Arial", "", "Italic", 12]],
        [[{family: "Arial", substitute: "Sans", style: "bold", size: 11}], ["Arial", "Sans", "Bold", 11]],
        [[newFont(["Arial||Sans-Bold:7"]), 8], ["Arial", "Sans", "Bold", 8]],
        [["Dialog"], ["Fixed", "", "", 10]],
        [["dialog-Bold:20"], ["Fixed", "", "Bold", 20]],
    ], function (args, expected) {
        var font = newFont(args);
        assertEqual([font.family, font.substitute, font.style, font.size], expected);
        assertEqual(font.name, font.family);
    });
    assertEqual(String(newFont(["courier new-bold:12"])), "Courier New-Bold:12.0");
});

test("bad descriptions fail", function () {
    each([
        [[], 20], [[12], 19], [[{size: 12}], 19],
        [["Arial:0"], 19], [["Arial:big"], 19], [["Arial:inf"], 19], [["Arial", -1], 19], [["Arial", NaN], 19],
        [["Arial", true, 12], 19], [["Arial", 1.5, 12], 41], [["Arial", 5, 12], 511],
        [["Arial", "bold italic", 12], 511, "'BOLD ITALIC'"], [["Segoe-UI:9"], 511, "'UI'"],
    ], function (args, code, text) {
        assertThrows(code, function () { newFont(args); }, text);
    });
});
