#include "backend/core/toolkit/BuiltinTheme.h"

namespace Quorvel {

namespace {

using qelui::ui::KeyframeThemeEditor;
using qelui::ui::ThemeColor;
using KeyValue = KeyframeThemeEditor::KeyValue;
using enum ThemeColor;

// In the middle of the brightness scale, light text on dark turns into dark text on light at one stroke.
constexpr float kDarkest = 0;
constexpr float kDarkLimit = 0.5f;
constexpr float kLightLimit = 0.501f;
constexpr float kLightest = 1;

struct BuiltinThemeEntry {
    enum class Kind { Clear, Set };

    ThemeColor colorId;
    Kind kind;
    float keyframe;
    KeyValue value;
};

constexpr BuiltinThemeEntry clear(ThemeColor id)
{
    return {id, BuiltinThemeEntry::Kind::Clear, 0, {}};
}

constexpr BuiltinThemeEntry key(ThemeColor id, float keyframe, KeyValue value)
{
    return {id, BuiltinThemeEntry::Kind::Set, keyframe, value};
}

constexpr KeyValue grey(float value)
{
    return {.value = value};
}

constexpr KeyValue white(float alpha)
{
    return {.value = 1, .alpha = alpha};
}

constexpr KeyValue black(float alpha)
{
    return {.alpha = alpha};
}

constexpr KeyValue holding(KeyValue value)
{
    value.holds = true;
    return value;
}

constexpr BuiltinThemeEntry kBuiltinThemeTable[] = {
    clear(Background),
    key(Background, kDarkest, grey(0.15f)),
    key(Background, kDarkLimit, holding(grey(0.35f))),
    key(Background, kLightLimit, grey(0.5f)),
    key(Background, kLightest, grey(0.95f)),
    clear(Foreground),
    key(Foreground, kDarkest, white(0.5f)),
    key(Foreground, kDarkLimit, holding(white(0.8f))),
    key(Foreground, kLightLimit, holding(black(0.95f))),
    key(Foreground, kLightest, black(0.95f)),
    clear(DisabledForeground),
    key(DisabledForeground, kDarkest, white(0.26f)),
    key(DisabledForeground, kDarkLimit, holding(white(0.4f))),
    key(DisabledForeground, kLightLimit, black(0.5f)),
    key(DisabledForeground, kLightest, black(0.38f)),
    clear(Line),
    key(Line, kDarkest, grey(0.32f)),
    key(Line, kDarkLimit, holding(grey(0.2f))),
    key(Line, kLightLimit, grey(0.35f)),
    key(Line, kLightest, grey(0.74f)),
    clear(FocusRing),
    key(FocusRing, kDarkest, {44, 1, 0.75f}),
    key(FocusRing, kDarkLimit, holding({44, 1, 0.8f})),
    key(FocusRing, kLightLimit, {213, 1, 0.5f}),
    key(FocusRing, kLightest, {204, 1, 1}),
    clear(SelectionBackground),
    key(SelectionBackground, kDarkest, {210, 0.7f, 0.62f}),
    key(SelectionBackground, kDarkLimit, holding({210, 0.7f, 0.72f})),
    key(SelectionBackground, kLightLimit, {212, 0.85f, 0.6f}),
    key(SelectionBackground, kLightest, {210, 0.85f, 0.77f}),
    clear(SelectionText),
    key(SelectionText, kDarkest, grey(1)),
    clear(ButtonFace),
    key(ButtonFace, kDarkest, grey(0.24f)),
    key(ButtonFace, kDarkLimit, holding(grey(0.42f))),
    key(ButtonFace, kLightLimit, grey(0.62f)),
    key(ButtonFace, kLightest, grey(0.96f)),
    clear(ButtonText),
    key(ButtonText, kDarkest, white(0.87f)),
    key(ButtonText, kDarkLimit, holding(white(0.95f))),
    key(ButtonText, kLightLimit, black(0.95f)),
    key(ButtonText, kLightest, black(0.9f)),
    clear(ButtonRolloverText),
    key(ButtonRolloverText, kDarkest, white(0.87f)),
    key(ButtonRolloverText, kDarkLimit, holding(white(0.95f))),
    key(ButtonRolloverText, kLightLimit, black(0.95f)),
    key(ButtonRolloverText, kLightest, black(0.9f)),
    clear(ButtonPressedText),
    key(ButtonPressedText, kDarkest, white(0.87f)),
    key(ButtonPressedText, kDarkLimit, holding(white(0.95f))),
    key(ButtonPressedText, kLightLimit, black(0.95f)),
    key(ButtonPressedText, kLightest, black(0.9f)),
    clear(ButtonDefaultText),
    key(ButtonDefaultText, kDarkest, white(0.87f)),
    key(ButtonDefaultText, kDarkLimit, holding(white(0.95f))),
    key(ButtonDefaultText, kLightLimit, black(0.95f)),
    key(ButtonDefaultText, kLightest, black(0.9f)),
    clear(ButtonDisabledText),
    key(ButtonDisabledText, kDarkest, white(0.32f)),
    key(ButtonDisabledText, kDarkLimit, holding(white(0.45f))),
    key(ButtonDisabledText, kLightLimit, black(0.5f)),
    key(ButtonDisabledText, kLightest, black(0.38f)),
    clear(ButtonDisabledDefaultText),
    key(ButtonDisabledDefaultText, kDarkest, white(0.32f)),
    key(ButtonDisabledDefaultText, kDarkLimit, holding(white(0.45f))),
    key(ButtonDisabledDefaultText, kLightLimit, black(0.5f)),
    key(ButtonDisabledDefaultText, kLightest, black(0.38f)),
    // Lighter than the window at every brightness: it is all that shows an empty check box on dark.
    clear(EditBackground),
    key(EditBackground, kDarkest, grey(0.26f)),
    key(EditBackground, kDarkLimit, holding(grey(0.43f))),
    key(EditBackground, kLightLimit, grey(0.78f)),
    key(EditBackground, kLightest, grey(1)),
    clear(EditDisabledBackground),
    key(EditDisabledBackground, kDarkest, grey(0.2f)),
    key(EditDisabledBackground, kDarkLimit, holding(grey(0.38f))),
    key(EditDisabledBackground, kLightLimit, grey(0.56f)),
    key(EditDisabledBackground, kLightest, grey(0.94f)),
    clear(EditText),
    key(EditText, kDarkest, white(0.87f)),
    key(EditText, kDarkLimit, holding(white(0.95f))),
    key(EditText, kLightLimit, black(0.95f)),
    key(EditText, kLightest, black(0.9f)),
    clear(DisabledText),
    key(DisabledText, kDarkest, white(0.32f)),
    key(DisabledText, kDarkLimit, holding(white(0.45f))),
    key(DisabledText, kLightLimit, black(0.5f)),
    key(DisabledText, kLightest, black(0.38f)),
    clear(ListBackground),
    key(ListBackground, kDarkest, grey(0.1f)),
    key(ListBackground, kDarkLimit, holding(grey(0.26f))),
    key(ListBackground, kLightLimit, grey(0.78f)),
    key(ListBackground, kLightest, grey(1)),
    clear(ListText),
    key(ListText, kDarkest, white(0.87f)),
    key(ListText, kDarkLimit, holding(white(0.95f))),
    key(ListText, kLightLimit, black(0.95f)),
    key(ListText, kLightest, black(0.9f)),
};

void ApplyKeyframeThemeEntry(const BuiltinThemeEntry& entry, KeyframeThemeEditor& theme)
{
    if (entry.kind == BuiltinThemeEntry::Kind::Clear)
        theme.ClearColorKeyValue(entry.colorId);
    else
        theme.SetColorKeyValue(entry.colorId, entry.keyframe, entry.value);
}

} // namespace

void applyBuiltinTheme(KeyframeThemeEditor& theme)
{
    for (const BuiltinThemeEntry& entry : kBuiltinThemeTable)
        ApplyKeyframeThemeEntry(entry, theme);
    theme.SetBrightness(theme.GetBrightness());
}

} // namespace Quorvel
