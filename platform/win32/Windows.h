#pragma once

#include "win32/Handles.h"

#include <functional>

namespace win32 {

struct RECT {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct MONITORINFO {
    RECT rcMonitor;
    RECT rcWork;
    bool isPrimary = false;
};

/// Calls `visit` for each monitor. The toolkit must be set up.
WIN32_API void EnumDisplayMonitors(const std::function<void(const MONITORINFO&)>& visit);

/// Lets input through to a window or keeps it away. Returns whether the window was disabled before.
WIN32_API bool EnableWindow(HWND window, bool enable);

} // namespace win32
