#pragma once

#include "qelui/Basics.h"

namespace qelui::controls {

/// Where the pop-up of a control goes: below it, else above it, else shortened on the side with more room,
/// and always between the sides of the monitor. All rectangles are in screen coordinates.
QELUI_API Rect PlacePopup(const Rect& control, int width, int height, const Rect& monitor);

} // namespace qelui::controls
