#pragma once

#include "qelui/windows/OS_Window.h"

#include <vector>

namespace qelui::ui {

struct OS_MonitorInfo {
    Rect bounds;
    /// What the desktop's bars leave of the bounds.
    Rect workArea;
    bool isPrimary = false;
};

QELUI_API std::vector<OS_MonitorInfo> GetMonitors();

/// Lets input through to a window or keeps it away, without changing its look. Returns whether the window
/// took input before.
QELUI_API bool SetWindowTakesInput(QWidget& window, bool takesInput);

} // namespace qelui::ui
