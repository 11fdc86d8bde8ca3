// Values far outside what a user interface needs give an error with a code or are clamped, on screen as well.

var kHuge = [NaN, Infinity, -Infinity, -1e9, 1e9, 1e300, -2147483649];
var kTenMegabytes = 10 * 1024 * 1024;

function newShownPalette() {
    var palette = new Window("palette");
    palette.group = palette.add("group");
    palette.button = palette.group.add("button", undefined, "OK");
    palette.show();
    return palette;
}

/// Runs `action`, which may fail with a code, and then gives what `read` reads.
function tryThenRead(action, read) {
    try {
        action();
    } catch (error) {
        assertEqual(typeof error.number, "number", error.message);
    }
    return read();
}

function assertWholeNumbers(values, what) {
    Array.prototype.forEach.call(values, function (value) {
        assert(value === Math.round(value) && Math.abs(value) <= 2147483648, what + " gave " + describe(values));
    });
}

test("huge, negative and undefined numbers are clamped or refused as geometry", function () {
    var palette = newShownPalette();
    each([
        [palette.button, "bounds", 4], [palette.button, "size", 2], [palette.button, "location", 2],
        [palette.group, "preferredSize", 2], [palette.group, "margins", 4], [palette, "location", 2],
        [palette, "size", 2], [palette, "maximumSize", 2], [palette, "minimumSize", 2]
    ], function (element, property, count) {
        kHuge.forEach(function (number) {
            var value = [];
            while (value.length < count)
                value.push(number);
            var what = property + " = " + number;
            assertWholeNumbers(tryThenRead(function () { element[property] = value; }, function () {
                palette.layout.layout(true);
                settle();
                return element[property];
            }), what);
        });
    });
    each(["spacing", "indent", "characters"], function (property) {
        kHuge.forEach(function (number) {
            tryThenRead(function () { palette.group[property] = number; }, function () { palette.layout.layout(true); });
        });
    });
    assertWholeNumbers(palette.bounds, "the window's bounds");
});

test("ten megabytes of text are shown and measured", function () {
    var text = "x";
    while (text.length < kTenMegabytes)
        text += text;
    var palette = newShownPalette();
    var controls = [palette.button, palette.add("statictext"), palette.add("edittext"), palette, palette.add("listbox").add("item")];
    controls.forEach(function (control) {
        control.text = text;
        assertEqual(control.text.length, text.length, control.type);
    });
    palette.layout.layout(true);
    settle();
    var extent = palette.graphics.measureString(text);
    assert(extent.width > text.length, "the width is " + extent.width);
});

/// A PNG of one colour whose header claims the given size.
function png(width, height) {
    function bigEndian(number) {
        return String.fromCharCode((number >>> 24) & 255, (number >>> 16) & 255, (number >>> 8) & 255, number & 255);
    }
    function crc(bytes) {
        var sum = -1;
        for (var i = 0; i < bytes.length; i++) {
            sum ^= bytes.charCodeAt(i);
            for (var bit = 0; bit < 8; bit++)
                sum = (sum >>> 1) ^ (sum & 1 ? 0xedb88320 : 0);
        }
        return (sum ^ -1) >>> 0;
    }
    function chunk(type, data) {
        return bigEndian(data.length) + type + data + bigEndian(crc(type + data));
    }
    return "\x89PNG\r\n\x1a\n" + chunk("IHDR", bigEndian(width) + bigEndian(height) + "\x08\x02\x00\x00\x00")
        + chunk("IDAT", "\x78\xda\x63\x60\x60\xf8\x0f\x00\x01\x03\x01\x00") + chunk("IEND", "");
}

test("an image that claims to be enormous is refused", function () {
    assertEqual(Quorvel.newImage(png(1, 1)).size, [1, 1]);
    each([[2147483647, 2147483647], [1000000, 1000000], [100000, 100000]], function (width, height) {
        assertThrows(509, function () { Quorvel.newImage(png(width, height)); });
    });
});

test("paths with absurd coordinates are drawn or refused", function () {
    var palette = new Window("palette"), view = palette.add("customView", [0, 0, 50, 50]), drawn = 0;
    view.onDraw = function () {
        var g = view.graphics, brush = g.newBrush(0, [1, 0, 0]), pen = g.newPen(0, [0, 0, 1], 1e9);
        each([[-1e308, 1e308], [2147483647, -2147483648], [1e300, NaN], [5e-324, -0]], function (x, y) {
            tryThenRead(function () {
                g.newPath();
                g.moveTo(x, y);
                g.lineTo(-x, -y);
                g.ellipsePath(x, y, -x, 1e308);
                g.rectPath(x, x, y, y);
                g.fillPath(brush);
                g.strokePath(pen);
            }, function () {});
        });
        drawn++;
    };
    palette.show();
    view.notify("onDraw");
    settle();
    assert(drawn > 0);
});
