/*
 * The test registers theme colours under class and type names, sets the colours of two panels to
 * null and checks which theme entry each falls back to.
 */
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

using ThemeColors = RecordingTest;

TEST_F(ThemeColors, NullGivesTheColourOfTheTypeElseOfTheClass)
{
    constexpr int kHostColor = 7;
    mQuorvel->registerTheme("brush", "Panel.background", Array{0, 1, 0});
    // The tabbed panel must take this entry and the plain panel the one of the class; both colours
    // gain an alpha of 1.
    mQuorvel->registerTheme("brush", "Panel.tabbedpanel.background", Array{0, 0, 1});
    // This colour is a number that means something to the host only, so the pen carries the
    // theme's name but its `color` is undefined.
    mQuorvel->registerTheme("pen", "Panel.foreground", kHostColor);
    run(R"(
        var palette = new Window("palette");
        var plain = palette.add("panel").graphics, tabbed = palette.add("tabbedpanel").graphics;
        plain.backgroundColor = tabbed.backgroundColor = plain.foregroundColor = null;
        assertEqual([plain.backgroundColor.color, tabbed.backgroundColor.color], [[0, 1, 0, 1], [0, 0, 1, 1]]);

        var pen = plain.foregroundColor;
        assertEqual([pen.type, pen.theme, pen.lineWidth], [1, "Panel.foreground", 1]);
        assertEqual(pen.color, undefined);
    )");
}

} // namespace Quorvel::Testing
