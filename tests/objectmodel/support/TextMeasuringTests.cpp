#include "objectmodel/support/TextMeasuring.h"

#include "objectmodel/ElementBase.h"
#include "quorvel/UIFont.h"
#include "quorvel/UIWidgetGState.h"
#include "tests/support/recording/RecordingTest.h"

namespace Quorvel::Testing {

namespace {

using TextMeasuringTest = RecordingTest;

// All characters are equally wide here, so the ellipsis is three full stops.
TEST_F(TextMeasuringTest, TruncatesToTheWidth)
{
    using enum Truncation;
    const Ref<ElementBase> label = element("var label = new Window('dialog').add('statictext'); label");
    UIFont& font = *label->requireWidget().getGState().getFont();
    const String letters = "abcdefghijklmnop";
    // NOLINTNEXTLINE(bugprone-string-constructor): huge on purpose
    const String huge = "start" + String(std::string(10'000'000, '-')) + "end";
    const struct {
        String text;
        int characters;
        Truncation mode;
        const char* expected;
    } kRows[] = {
        {letters, 16, End, "abcdefghijklmnop"},
        {letters, 15, End, "abcdefghijkl..."},
        {letters, 5, None, "abcde"},
        {letters, 15, Middle, "abcde...lmnop"},
        {letters, 8, Middle, "ab...op"},
        {letters, 1, Middle, "..."},
        {letters, 1, End, "abc..."},
        {"ab", 1, End, "ab"},
        {"a\U0001F600b", 2, None, "a"},
        {huge, 9, Middle, "sta...end"},
        {letters, 0, End, "nothing"},
        {letters, 5, Unset, "nothing"},
    };
    for (const auto& [text, characters, mode, expected] : kRows)
        EXPECT_EQ(
            truncateText(text, 7 * characters, *label, font, mode).value_or("nothing").encode(), expected);
}

TEST_F(TextMeasuringTest, MeasuresAnElementsText)
{
    const struct {
        const char* script;
        bool multiline;
        Size expected;
    } kRows[] = {
        {"", false, {56, 14}},
        {"label.text = 'one\\r\\ntwo more'", false, {21, 14}},
        {"label.text = 'one'; label.characters = 10", false, {70, 14}},
        {"label.characters = 2e9", false, {std::numeric_limits<int>::max(), 14}},
        {"label.text = Array(41).join('x')", true, {196, 28}},
        {"label.text = Array(41).join('x'); label.characters = 10", true, {70, 56}},
    };
    for (const auto& [script, multiline, expected] : kRows) {
        const auto label =
            element(String::print("var label = new Window('dialog').add('statictext'); %s; label", script));
        EXPECT_EQ(measureElementText(*label, "fallback", multiline), expected) << script;
    }
}

} // namespace

} // namespace Quorvel::Testing
