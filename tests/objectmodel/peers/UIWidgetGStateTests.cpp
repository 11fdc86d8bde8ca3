#include "quorvel/UIWidgetGState.h"

#include "elements/drawing/UIBrush.h"
#include "elements/drawing/UIPen.h"
#include "objectmodel/ElementBase.h"
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

namespace {

using Color = UIWidgetGState::Color;

class UIWidgetGStateTest : public RecordingTest {
protected:
    UIWidgetGState& stateOf(const String& script) { return element(script)->getWidget()->getGState(); }

    UIWidgetGState& mWindow = stateOf("w = new Window('palette')");
    UIWidgetGState& mGroup = stateOf("g = w.add('group')");
    UIWidgetGState& mButton = stateOf("g.add('button')");
};

} // namespace

TEST_F(UIWidgetGStateTest, ColoursComeDownTheTreeWhileEveryStateInherits)
{
    const Variant red = run("w.graphics.newBrush(0, [1, 0, 0, 1])");
    const Variant blue = run("w.graphics.newPen(0, [0, 0, 1, 1], 3)");
    mWindow.setBackgroundColor(red.as<UIBrush>(), true);
    mWindow.setForegroundColor(blue.as<UIPen>(), true);

    UIWidgetGState::Brush brush;
    EXPECT_FALSE(mButton.getBGColor(true, brush));
    EXPECT_EQ(brush.color, (Color{1, 0, 0, 1}));
    EXPECT_TRUE(mWindow.getBGColor(true, brush));
    EXPECT_TRUE(mButton.getParentBGColor(true, brush));
    EXPECT_FALSE(mWindow.getParentBGColor(true, brush));
    EXPECT_EQ(mButton.getBackgroundColor(false), nullptr);

    mGroup.setColorInheritance(false, true);
    EXPECT_EQ(mButton.getBackgroundColor(true), nullptr);
    UIWidgetGState::Pen pen;
    mButton.getTextColor(true, pen);
    EXPECT_EQ(pen.color, (Color{0, 0, 1, 1}));
    EXPECT_EQ(pen.lineWidth, 1);
}

TEST_F(UIWidgetGStateTest, WithoutABrushTheNearestThemeColourPaints)
{
    mWindow.setDefaultThemeBGColor(5, 6);
    mGroup.setDefaultThemeBGColor(7, UIWidgetGState::kUndefinedThemeID);

    UIWidgetGState::Brush enabled, disabled;
    mButton.getBGColor(true, enabled);
    mButton.getBGColor(false, disabled);
    EXPECT_EQ(enabled.themeId, 7);
    EXPECT_EQ(disabled.themeId, 6);
}

TEST(Color, Lightens)
{
    const struct {
        Color color;
        float factor;
        Color expected;
    } rows[] = {
        {{0.2F, 0.2F, 0.2F, 0.5F}, 0, {0.2F, 0.2F, 0.2F, 0.5F}},
        {{0.2F, 0.2F, 0.2F, 0.5F}, 0.5F, {0.3F, 0.3F, 0.3F, 1}},
        {{1, 1, 0.4F, 1}, 0.5F, {1, 1, 0.6F, 1}},
        {{1, 0.4F, 1, 1}, -0.5F, {0.5F, 0.4F, 0.5F, 1}},
        {{0.5F, 0, 0, 1}, 0.2F, {0.5F, 0.2F, 0.2F, 1}},
        {{0.5F, 0, 0, 1}, -0.2F, {0.4F, 0, 0, 1}},
        {{0.8F, 0.4F, 0.2F, 0.5F}, 0.5F, {1, 0.5F, 0.25F, 0.5F}},
        {{0.5F, 0.9F, 0.2F, 0.5F}, 0.5F, {0.75F, 1, 0.3F, 1}},
    };
    for (const auto& [color, factor, expected] : rows) {
        const Color actual = color.lighten(factor);
        for (const auto component : {&Color::r, &Color::g, &Color::b, &Color::a})
            EXPECT_NEAR(actual.*component, expected.*component, 1e-6) << "row " << color.r << ", " << factor;
    }
}

} // namespace Quorvel::Testing
