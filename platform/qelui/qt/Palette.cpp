#include "qelui/qt/Palette.h"

#include "qelui/qt/Conversions.h"

namespace qelui::qt {

namespace {

using ui::ThemeColor;

enum class States { Enabled, Disabled, Both };

struct Role {
    ThemeColor id;
    QPalette::ColorRole role;
    States states;
};

// Where two colours share a role, the later one is the theme's and the earlier one acts only as a custom
// colour.
constexpr Role kRoles[] = {
    {ThemeColor::Background, QPalette::Window, States::Both},
    {ThemeColor::ButtonFace, QPalette::Button, States::Both},
    {ThemeColor::ButtonText, QPalette::ButtonText, States::Enabled},
    {ThemeColor::ButtonText, QPalette::WindowText, States::Enabled},
    {ThemeColor::ButtonDisabledText, QPalette::ButtonText, States::Disabled},
    {ThemeColor::ButtonDisabledText, QPalette::WindowText, States::Disabled},
    {ThemeColor::Foreground, QPalette::WindowText, States::Enabled},
    {ThemeColor::DisabledForeground, QPalette::WindowText, States::Disabled},
    {ThemeColor::ListBackground, QPalette::Base, States::Both},
    {ThemeColor::ListText, QPalette::Text, States::Enabled},
    {ThemeColor::EditBackground, QPalette::Base, States::Enabled},
    {ThemeColor::EditDisabledBackground, QPalette::Base, States::Disabled},
    {ThemeColor::EditText, QPalette::Text, States::Enabled},
    {ThemeColor::DisabledText, QPalette::Text, States::Disabled},
    {ThemeColor::SelectionBackground, QPalette::Highlight, States::Enabled},
    {ThemeColor::SelectionText, QPalette::HighlightedText, States::Enabled},
    {ThemeColor::Line, QPalette::Highlight, States::Disabled},
    {ThemeColor::ListText, QPalette::HighlightedText, States::Disabled},
    {ThemeColor::Line, QPalette::Mid, States::Both},
};

void SetRole(QPalette& palette, const Role& role, const QColor& color)
{
    if (role.states != States::Disabled) {
        palette.setColor(QPalette::Active, role.role, color);
        palette.setColor(QPalette::Inactive, role.role, color);
    }
    if (role.states != States::Enabled)
        palette.setColor(QPalette::Disabled, role.role, color);
}

// When a window is activated or deactivated, Qt compares the active and the inactive colours of each of its
// widgets, and a brush that the two groups share is found equal at once.
void ShareInactiveBrushes(QPalette& palette)
{
    for (int role = 0; role < QPalette::NColorRoles; ++role) {
        const auto colorRole = static_cast<QPalette::ColorRole>(role);
        const QBrush active = palette.brush(QPalette::Active, colorRole);
        if (palette.brush(QPalette::Inactive, colorRole) == active) {
            // Qt keeps the brush that it has when it is given an equal one.
            palette.setBrush(QPalette::Inactive, colorRole, QBrush());
            palette.setBrush(QPalette::Inactive, colorRole, active);
        }
    }
}

} // namespace

QPalette ThemePalette(const QPalette& base)
{
    const ui::Theme& theme = ui::Theme::Get();
    const auto background = theme.FindColor(ThemeColor::Background);
    if (!background)
        return base;

    // This constructor derives the shades of bevels, which no theme colour names.
    QPalette palette(
        ToQColor(theme.FindColor(ThemeColor::ButtonFace).value_or(*background)), ToQColor(*background));
    for (const Role& role : kRoles) {
        if (const auto color = theme.FindColor(role.id))
            SetRole(palette, role, ToQColor(*color));
    }
    ShareInactiveBrushes(palette);
    palette.setResolveMask(~QPalette::ResolveMask());
    return palette;
}

void SetThemeColor(QPalette& palette, ThemeColor id, const QColor& color)
{
    for (const Role& role : kRoles) {
        if (role.id == id)
            SetRole(palette, role, color);
    }
}

} // namespace qelui::qt
