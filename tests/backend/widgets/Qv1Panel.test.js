// The compatibility mode stays on for the rest of the script, so it has a script of its own.
Quorvel.compatibility.qv1PanelCoordinates = true;

test("a panel that takes qv1 coordinates places its children from its outer corner", function () {
    // Without a choice, a child that leaves room for the title above it makes the panel take them.
    each([[true, 10, true], [false, 10, false], [undefined, 10, false], [undefined, 30, true]],
        function (choice, childTop, fromCorner) {
            var window = new Window("palette");
            var panel = window.add("panel", [0, 0, 100, 100], "Title", { qv1PanelCoordinates: choice });
            var child = panel.add("group", [10, childTop, 60, childTop + 20]);
            var frameTop = Math.ceil(panel.graphics.measureString("Title").height / 2) + 1;
            window.show();
            assertEqual([child.windowBounds.x - panel.windowBounds.x, child.windowBounds.y - panel.windowBounds.y],
                fromCorner ? [10, childTop] : [12, childTop + frameTop]);
        });
});
