var pngSignature = "\x89PNG\r\n\x1a\n";
var pngPath = testFile("support/images/red-32x16.png"), jpegPath = testFile("support/images/black-8x4.jpg");

test("each source gives its format, name and path", function () {
    each([
        [pngSignature + "data", ["PNG", "", ""]],
        ["\xff\xd8\xff\xe1data", ["JPEG", "", ""]],
        ["TestIcon", ["resource", "TestIcon", ""]],
        [pngPath, ["PNG", pngPath, pngPath]],
        [new File(jpegPath), ["JPEG", "black-8x4.jpg", jpegPath]],
        [Quorvel.FontStyle, ["resource", "", ""]],
    ], function (source, expected) {
        var image = Quorvel.newImage(source);
        assertEqual([image.format, image.name, image.pathname], expected);
    });
    assertEqual(String(Quorvel.newImage("TestIcon", undefined, pngPath)), "TestIcon");
});

test("what names no picture fails", function () {
    each([
        [[], 20], [["TestIcon", "TestIcon", "TestIcon", "TestIcon", "TestIcon"], 20],
        [[null], 19], [[3], 19], [[[1]], 19], [["TestIcon", true], 19],
        [["missing.png"], 48], [["\xff\xd8\xff\xf0"], 48], [[testFile("support")], 48],
        [[testFile("README.md")], 509], [[new File("missing.png")], 509],
    ], function (args, code) {
        assertThrows(code, function () { Quorvel.newImage.apply(Quorvel, args); });
    });
});

test("an image from other data or another host object replaces the one that an element has", function () {
    var view = new Window("palette").add("image");
    each([[pngSignature + "1", pngSignature + "2"], [Quorvel.FontStyle, Quorvel.FontStyle]], function (first, second) {
        var image = Quorvel.newImage(second);
        view.image = Quorvel.newImage(first);
        view.image = image;
        assert(view.image === image);
    });
});
