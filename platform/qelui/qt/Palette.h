#pragma once

#include "qelui/theme/Theme.h"

#include <QPalette>

namespace qelui::qt {

/// The palette of the installed theme, or `base` for a theme without a background colour.
QELUI_API QPalette ThemePalette(const QPalette& base);

/// Puts a colour into those roles of a palette that show the theme colour `id`.
QELUI_API void SetThemeColor(QPalette& palette, ui::ThemeColor id, const QColor& color);

} // namespace qelui::qt
