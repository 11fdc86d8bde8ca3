/*
 * Checks the toolkit's singletons under the WidgetTest fixture: theme colours must contrast enough
 * at several brightnesses, error messages must be filled in and printed, and the application name
 * and localized strings must come out as expected.
 */
#include "qelcore/config/ErrorManager.h"
#include "qelcore/config/Localizer.h"
#include "qelui/theme/Theme.h"
#include "tests/support/widgets/WidgetTest.h"

#include <QCoreApplication>
#include <cmath>

namespace Quorvel::Testing {

namespace {

using qelcore::config::ErrorManager;
using qelui::ui::Theme;
using qelui::ui::ThemeColor;

/// The contrast ratio of the web's accessibility guidelines, from 1 to 21.
double contrast(ThemeColor textID, ThemeColor groundID)
{
    const auto text = Theme::Get().GetColor(textID);
    const auto ground = Theme::Get().GetColor(groundID);
    // Blends the text over the ground, so an alpha of 0 gives the ground alone. The weights add up
    // to 1: opaque black on white gives 0.05 / 1.05, and the inverse of that is 21.
    const auto luminance = [&](float alpha) {
        const auto linear = [alpha](float over, float under) {
            return std::pow(std::lerp(under, over, alpha), 2.2);
        };
        return 0.05 + 0.2126 * linear(text.red, ground.red) + 0.7152 * linear(text.green, ground.green)
            + 0.0722 * linear(text.blue, ground.blue);
    };
    const double ratio = luminance(text.alpha) / luminance(0);
    return std::max(ratio, 1 / ratio);
}

} // namespace

using HostToolkitSetUp = WidgetTest;

TEST_F(HostToolkitSetUp, TextCanBeReadAtEveryBrightness)
{
    using enum ThemeColor;
    const std::pair<ThemeColor, ThemeColor> pairs[] = {{Foreground, Background}, {ButtonText, ButtonFace},
        {EditText, EditBackground}, {ListText, ListBackground}, {SelectionText, SelectionBackground}};
    // The step from 0.5 to 0.501 would show colours that change just above the middle.
    for (const float brightness : {0.0f, 0.25f, 0.5f, 0.501f, 0.75f, 1.0f}) {
        Theme::Get().SetBrightness(brightness);
        for (const auto& [text, ground] : pairs)
            EXPECT_GT(contrast(text, ground), 4.5) << static_cast<int>(text) << " at " << brightness;
    }
}

TEST_F(HostToolkitSetUp, ErrorsAreFilledInAndReported)
{
    testing::internal::CaptureStderr();
    const int result = ErrorManager::Get().RunGuarded([]() -> int {
        // Arguments go in one after another, each at the first place that names it: ^1 becomes
        // "^2", which the second argument then turns into -2. The second ^1 stays, and so does ^3,
        // whose argument is empty.
        qelcore::config::ThrowError("$$$/path=^1 ^1 ^3 = ^4", {u"^2", std::int64_t(-2), {}, 1.23456789});
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Exception: -2 ^1 ^3 = 1.23457\n");
}

TEST_F(HostToolkitSetUp, TheDesktopKnowsTheClientByName)
{
    EXPECT_EQ(QCoreApplication::applicationName(), "Quorvel");
}

TEST_F(HostToolkitSetUp, OnlyKeysAreLocalized)
{
    auto& localizer = qelcore::config::Localizer::Get();
    // The text starts after the first '=', so a later one belongs to it. A key without '=' comes
    // back whole, and a string without the $$$ prefix gives nothing.
    EXPECT_EQ(localizer.LocalizeString("$$$/path=a=b"), u"a=b");
    EXPECT_EQ(localizer.LocalizeString("$$$/path"), u"$$$/path");
    EXPECT_EQ(localizer.LocalizeString("path=a"), u"");
}

} // namespace Quorvel::Testing
