#pragma once

#include "qelui/theme/KeyframeThemeEditor.h"

namespace Quorvel {

/// Fills a theme with Quorvel's own colours, for a host that brings none.
void applyBuiltinTheme(qelui::ui::KeyframeThemeEditor& theme);

} // namespace Quorvel
