// A bar chart drawn by the script. Click a bar to pick it; the window can be resized.

var rainfall = [["Jan", 78], ["Feb", 56], ["Mar", 61], ["Apr", 49], ["May", 52], ["Jun", 45]];
var MARGIN = 24, GAP = 12, MOST = 80;

var chartWindow = new Window("window", "Rainfall, mm", undefined, { resizeable: true });
chartWindow.alignChildren = ["fill", "fill"];
var chart = chartWindow.add("customView", [0, 0, 420, 240]);
chart.picked = 0;

var g = chart.graphics;
var ink = g.newPen(g.PenType.SOLID_COLOR, [0.2, 0.2, 0.2], 1);
var grid = g.newPen(g.PenType.SOLID_COLOR, [0.8, 0.8, 0.8], 1);
var bar = g.newBrush(g.BrushType.SOLID_COLOR, [0.35, 0.55, 0.85]);
var pickedBar = g.newBrush(g.BrushType.SOLID_COLOR, [0.95, 0.55, 0.2]);
var marker = g.newPen(g.PenType.SOLID_COLOR, [0.95, 0.55, 0.2], 3);
var labels = Quorvel.newFont("dialog", 11);
var heading = Quorvel.newFont("dialog", Quorvel.FontStyle.BOLD, 13);

// Where the bars go in a view of this size, as [x, y, width, height] for each month.
function barsIn(size) {
    var width = (size.width - 2 * MARGIN) / rainfall.length;
    var floor = size.height - MARGIN, scale = (floor - 2 * MARGIN) / MOST;
    return rainfall.map(function (month, i) {
        var height = month[1] * scale;
        return [MARGIN + i * width + GAP / 2, floor - height, width - GAP, height];
    });
}

// Draws a text with its middle at x.
function centred(text, pen, x, y, font) {
    g.drawString(text, pen, x - g.measureString(text, font)[0] / 2, y, font);
}

chart.onDraw = function () {
    var size = this.size, bars = barsIn(size), floor = size.height - MARGIN;

    // A path can hold several figures; one stroke draws them all.
    g.newPath();
    for (var level = 20; level <= MOST; level += 20) {
        var y = floor - level * (floor - 2 * MARGIN) / MOST;
        g.moveTo(MARGIN, y);
        g.lineTo(size.width - MARGIN, y);
    }
    g.strokePath(grid);

    bars.forEach(function (place, i) {
        g.newPath();
        g.rectPath(place[0], place[1], place[2], place[3]);
        g.fillPath(i === chart.picked ? pickedBar : bar);
        centred(rainfall[i][0], ink, place[0] + place[2] / 2, floor + 4, labels);
    });

    var picked = bars[this.picked], middle = picked[0] + picked[2] / 2;
    g.newPath();
    g.ellipsePath(middle - 6, picked[1] - 18, 12, 12);
    g.strokePath(marker);
    centred(rainfall[this.picked][0] + ": " + rainfall[this.picked][1] + " mm", ink, size.width / 2, 4, heading);

    g.newPath();
    g.moveTo(MARGIN, MARGIN);
    g.lineTo(MARGIN, floor);
    g.lineTo(size.width - MARGIN, floor);
    g.strokePath(ink);
};

chart.addEventListener("mousedown", function (event) {
    barsIn(chart.size).forEach(function (place, i) {
        if (event.clientX >= place[0] && event.clientX < place[0] + place[2])
            chart.picked = i;
    });
    chart.notify("onDraw");
});

chartWindow.onResizing = chartWindow.onResize = function () {
    this.layout.resize();
};

chartWindow.show();
