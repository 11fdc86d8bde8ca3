/*
 * Computes the room on both sides of a control and fits the pop-up into one.
 */
#include "qelui/controls/popup/PopupPlacement.h"

#include <algorithm>

namespace qelui::controls {

Rect PlacePopup(const Rect& control, int width, int height, const Rect& monitor)
{
    width = std::min(width, monitor.width);
    const int x = std::clamp(control.x, monitor.x, monitor.x + monitor.width - width);

    const int bottom = control.y + control.height;
    const int roomBelow = monitor.y + monitor.height - bottom;
    const int roomAbove = control.y - monitor.y;
    // On a monitor 1000 high, a control at 900 with height 20 leaves 80 below, so a pop-up of 200
    // goes above, at 700.
    if (height <= roomBelow || roomAbove <= roomBelow)
        return {x, bottom, width, std::min(height, roomBelow)};

    height = std::min(height, roomAbove);
    return {x, control.y - height, width, height};
}

} // namespace qelui::controls
