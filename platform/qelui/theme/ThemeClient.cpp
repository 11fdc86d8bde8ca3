#include "qelui/theme/ThemeClient.h"

#include <algorithm>

namespace qelui::ui {

void ThemeClient::SetCustomThemeColor(ThemeColor id, const penrake::ColorRGBA& color)
{
    std::erase_if(mCustomColors, [id](const auto& custom) { return custom.first == id; });
    mCustomColors.emplace_back(id, color);
    UI_ThemeChanged();
}

void ThemeClient::ClearCustomThemeColor(ThemeColor id)
{
    if (std::erase_if(mCustomColors, [id](const auto& custom) { return custom.first == id; }))
        UI_ThemeChanged();
}

penrake::ColorRGBA ThemeClient::GetThemeColor(ThemeColor id) const
{
    const auto found = std::ranges::find(mCustomColors, id, &CustomColors::value_type::first);
    return found == mCustomColors.end() ? UI_GetCurrentTheme().GetColor(id) : found->second;
}

} // namespace qelui::ui
