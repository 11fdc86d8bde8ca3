#pragma once

#include "qelui/Basics.h"

namespace qelui::ui {

/// The family of the font that the desktop uses for controls. The toolkit must be set up.
QELUI_API WideString GetFontName();

/// Its size. A point is one logical pixel throughout the toolkit.
QELUI_API float GetFontSize();

} // namespace qelui::ui
