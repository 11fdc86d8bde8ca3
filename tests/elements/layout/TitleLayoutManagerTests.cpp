#include "quorvel/TitleLayoutManager.h"

#include "objectmodel/ElementBase.h"
#include "quorvel/UIFont.h"
#include "tests/support/recording/RecordingTest.h"
#include "tests/support/recording/RecordingWidget.h"

namespace Quorvel::Testing {

namespace {

using Extent = TitleLayoutManager::Extent;
using Mode = TitleLayoutManager::Mode;

/// The title is 42 by 14, the control 100 by 20.
class Manager : public TitleLayoutManager {
public:
    Manager(ElementBase& element, Mode mode)
        : TitleLayoutManager(mode)
    {
        // "Colour" has six characters of 7 each, which makes the width of 42.
        attachWidget(element.requireWidget());
        setTitle("Colour");
        setControlSize({100, 20});
    }

    String title;
    String control;

private:
    static String describe(const Rect& rect)
    {
        // Gives left, top, width and height, whereas setBounds takes left, top, right and bottom.
        return Variant(Array{rect.left, rect.top, rect.width(), rect.height()}).toString();
    }

    void placeTitle(const Rect& bounds) override { title = describe(bounds); }
    void placeControl(const Rect& bounds) override { control = describe(bounds); }
};

class TitleLayoutManagerTest : public RecordingTest {
protected:
    Ref<ElementBase> imageWith(const String& settings)
    {
        return element("var image = new Window('dialog').add('image'); image.titleLayout = {spacing: 6, "
            + settings + "}; image");
    }
};

TEST_F(TitleLayoutManagerTest, SharesTheBoundsBetweenTitleAndControl)
{
    const struct {
        const char* settings;
        // With spacing 6 the first row needs 42 + 6 + 100 = 148, and the title is centred at (20 -
        // 14) / 2 = 3. Margins are left, top, right, bottom: the second row needs 1 + 148 + 3 =
        // 152 and puts its title at 1 + 100 + 6 = 107. Ten characters reserve 70. Centred
        // horizontally, the title goes above or below, so the heights add up: 14 + 6 + 20 = 40.
        Extent preferred;
        Extent given;
        const char* title;
        const char* control;
        Mode mode = Mode::TitleView;
    } kRows[] = {
        {"", {148, 20}, {148, 20}, "0,3,42,14", "48,0,100,20"},
        {"alignment: ['after', 'bottom'], margins: [1, 2, 3, 4]", {152, 26}, {152, 26}, "107,8,42,14",
            "1,2,100,20"},
        {"alignment: ['left', 'top'], characters: 10", {176, 20}, {176, 20}, "0,0,70,14", "76,0,100,20"},
        {"alignment: ['center', 'top']", {100, 40}, {100, 40}, "29,0,42,14", "0,20,100,20"},
        {"alignment: ['center', 'bottom']", {100, 40}, {120, 50}, "39,36,42,14", "0,0,120,30"},
        {"alignment: ['center', 'center']", {100, 20}, {100, 20}, "29,3,42,14", "0,0,100,20"},
        {"", {148, 20}, {200, 30}, "0,8,42,14", "48,0,152,30"},
        // Too little room costs the title some of its width, or all of its height.
        {"", {148, 20}, {130, 20}, "0,3,24,14", "30,0,100,20"},
        {"alignment: ['center', 'top']", {100, 40}, {100, 38}, "0,0,42,0", "0,0,100,20"},
        {"margins: 2", {46, 18}, {60, 18}, "2,2,56,14", "0,0,100,20", Mode::TitleOnly},
    };
    for (const auto& row : kRows) {
        // Names the row's index in a failure, which works because `row` refers to the array's own
        // element.
        SCOPED_TRACE(&row - kRows);
        const Ref<ElementBase> image = imageWith(row.settings);
        Manager manager(*image, row.mode);
        EXPECT_EQ(manager.getPreferredSize(), row.preferred);
        manager.setBounds({0, 0, row.given.width, row.given.height});
        EXPECT_EQ(manager.title.encode(), row.title);
        EXPECT_EQ(manager.control.encode(), row.control);
    }
}

TEST_F(TitleLayoutManagerTest, ATitleBesideTheControlSitsOnItsBaseline)
{
    const Ref<ElementBase> image = imageWith("");
    Manager manager(*image, Mode::TitleView);
    // The title's top is the control's baseline less that of the font, hence 4. Centred in the
    // height of 50 it would be at 18.
    manager.setControlBaseline(image->requireWidget().getGState().getFont()->getBaseline() + 4);
    manager.setBounds({0, 0, 148, 50});
    EXPECT_EQ(manager.title.encode(), "0,4,42,14");
}

TEST_F(TitleLayoutManagerTest, BeforeIsOnTheRightFromRightToLeft)
{
    const Ref<ElementBase> image = imageWith("");
    run("image.parent.layoutDirection = 1");
    Manager manager(*image, Mode::TitleView);
    manager.setBounds({10, 10, 158, 30});
    // The title ends at the right edge, so it starts at 158 - 42 = 116; 10 + 3 gives its top.
    EXPECT_EQ(manager.title.encode(), "116,13,42,14");
}

TEST_F(TitleLayoutManagerTest, AControlThatDrawsItsTitleGetsItCentredAndShortened)
{
    const Ref<ElementBase> image = imageWith("truncate: 'end'");
    Manager manager(*image, Mode::ControlDrawsTitle);
    manager.setBounds({50, 50, 218, 70});
    // The bounds are 168 wide, and title, spacing and control need 148, so half of the remaining
    // 20 lies to the left. The result is relative to the bounds' corner, and placeTitle isn't
    // called in this mode.
    EXPECT_EQ(manager.getTitleBounds(), (Rect{10, 3, 52, 17}));
    EXPECT_TRUE(manager.title.isEmpty());

    // At a width of 148 the title just fits; at 141 only 35 of its 42 are left, so it must be
    // shortened anew.
    manager.setBounds({50, 50, 198, 70});
    manager.setBounds({50, 50, 191, 70});
    // Drops the calls recorded so far, leaving those of drawTitle.
    takeCalls();
    manager.drawTitle({1, 2}, true);
    const String call = Variant(takeCalls()).toString();
    EXPECT_TRUE(call.contains(" Col... at 1,2")) << call.encode();
}

} // namespace

} // namespace Quorvel::Testing
