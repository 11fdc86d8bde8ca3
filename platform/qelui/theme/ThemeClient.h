#pragma once

#include "qelui/theme/Theme.h"

#include <memory>
#include <utility>
#include <vector>

namespace qelui::ui {

/// Something that is drawn in the theme's colours, some of which it may replace for itself.
class QELUI_API ThemeClient {
public:
    void SetCustomThemeColor(ThemeColor id, const penrake::ColorRGBA& color);

    /// Goes back to the theme's colour.
    void ClearCustomThemeColor(ThemeColor id);

    /// The custom colour if there is one, and otherwise the theme's.
    penrake::ColorRGBA GetThemeColor(ThemeColor id) const;
    Theme& UI_GetCurrentTheme() const { return Theme::Get(); }

    /// Is called when the theme or a custom colour has changed.
    virtual void UI_ThemeChanged() = 0;

protected:
    using CustomColors = std::vector<std::pair<ThemeColor, penrake::ColorRGBA>>;

    ~ThemeClient() = default;

    const CustomColors& GetCustomColors() const;

private:
    /// Whether the id had a custom colour.
    bool EraseCustomColor(ThemeColor id);

    /// Made on first use: most clients never replace a colour.
    std::unique_ptr<CustomColors> mCustomColors;
};

} // namespace qelui::ui
