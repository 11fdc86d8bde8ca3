#include "qelui/theme/ThemeClient.h"

#include <algorithm>

namespace qelui::ui {

void ThemeClient::SetCustomThemeColor(ThemeColor id, const penrake::ColorRGBA& color)
{
    EraseCustomColor(id);
    if (!mCustomColors)
        mCustomColors = std::make_unique<CustomColors>();
    mCustomColors->emplace_back(id, color);
    UI_ThemeChanged();
}

void ThemeClient::ClearCustomThemeColor(ThemeColor id)
{
    if (EraseCustomColor(id))
        UI_ThemeChanged();
}

penrake::ColorRGBA ThemeClient::GetThemeColor(ThemeColor id) const
{
    const CustomColors& colors = GetCustomColors();
    const auto found = std::ranges::find(colors, id, &CustomColors::value_type::first);
    return found == colors.end() ? UI_GetCurrentTheme().GetColor(id) : found->second;
}

bool ThemeClient::EraseCustomColor(ThemeColor id)
{
    return mCustomColors
        && std::erase_if(*mCustomColors, [id](const auto& custom) { return custom.first == id; }) != 0;
}

const ThemeClient::CustomColors& ThemeClient::GetCustomColors() const
{
    // Never destroyed, since nodes may be released by the destructors of other statics.
    static const auto& none = *new CustomColors;
    return mCustomColors ? *mCustomColors : none;
}

} // namespace qelui::ui
