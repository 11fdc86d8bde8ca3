#include "win32/Windows.h"

#include "qelui/windows/Desktop.h"

namespace win32 {

namespace {

RECT toEdges(const qelui::Rect& rect)
{
    return {rect.x, rect.y, rect.x + rect.width, rect.y + rect.height};
}

} // namespace

void EnumDisplayMonitors(const std::function<void(const MONITORINFO&)>& visit)
{
    for (const auto& monitor : qelui::ui::GetMonitors())
        visit({toEdges(monitor.bounds), toEdges(monitor.workArea), monitor.isPrimary});
}

bool EnableWindow(HWND window, bool enable)
{
    return window && !qelui::ui::SetWindowTakesInput(*window, enable);
}

} // namespace win32
