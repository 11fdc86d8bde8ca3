/*
 * The test compares one pixel in the middle of each list row's check box with the same spot in a
 * real checkbox control, in the enabled and the disabled state. It repeats this at full and at
 * zero brightness.
 */
#include "qelui/theme/Theme.h"
#include "tests/support/widgets/WidgetTest.h"

namespace Quorvel::Testing {

using ListBoxTest = WidgetTest;

TEST_F(ListBoxTest, TheCheckBoxOfARowLooksLikeThatOfACheckBoxAtEveryBrightness)
{
    // Rows are 20 high, so y = 10 and y = 30 are the middles of the first and second row. Index 1
    // is disabled in both arrays, which keeps the pairs comparable by position.
    run(R"(
        var palette = new Window("palette");
        var list = palette.add("listbox", [0, 0, 200, 42], ["", ""]);
        var boxes = [palette.add("checkbox"), palette.add("checkbox")];
        list.items[0].checked = list.items[1].checked = false;
        list.items[1].enabled = boxes[1].enabled = false;
        palette.show();
        list.itemSize = [100, 20];
        function middlesOfTheBoxes() {
            return [pixelAt(list, [10, 10]), pixelAt(list, [10, 30])];
        }
        function middlesOfTheControls() {
            return boxes.map(function (box) { return pixelAt(box, [7, box.size.height / 2]); });
        })");
    for (const float brightness : {1.0f, 0.0f}) {
        qelui::ui::Theme::Get().SetBrightness(brightness);
        mQuorvel->updateUIBrightness();
        run("settle(); assertEqual(middlesOfTheBoxes(), middlesOfTheControls())");
    }
}

} // namespace Quorvel::Testing
