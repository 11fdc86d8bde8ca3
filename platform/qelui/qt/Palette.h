#pragma once

#include "qelui/theme/Theme.h"

#include <QPalette>

namespace qelui::qt {

/// The palette of the installed theme. Nodes inherit it from their window; a pop-up has to be given it.
QELUI_API QPalette ThemePalette();

/// Puts a colour into those roles of a palette that show the theme colour `id`.
QELUI_API void SetThemeColor(QPalette& palette, ui::ThemeColor id, const QColor& color);

} // namespace qelui::qt
