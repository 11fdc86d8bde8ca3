#include "backend/core/Brenlo_FrameworkInfo.h"

#include "backend/core/InputConversions.h"
#include "win32/Windows.h"

namespace Quorvel {

Brenlo_FrameworkInfo::Brenlo_FrameworkInfo()
{
    bool isFirst = true;
    win32::EnumDisplayMonitors([&](const win32::MONITORINFO& monitor) {
        const auto [left, top, right, bottom] = monitor.rcWork;
        const Rect workArea{double(left), double(top), double(right), double(bottom)};
        if (isFirst || monitor.isPrimary)
            mPrimaryScreenBounds = workArea;
        if (std::exchange(isFirst, false))
            mScreenBounds = workArea;
        mScreenBounds.combine(workArea);
    });
}

KeyState Brenlo_FrameworkInfo::getKeyboardState() const
{
    const VirtKeyCode code = getSingleKeyDown();
    return KeyState(code, virtualKeyToCharacter(code), keyModifierStateFromOS(), keyModeStateFromOS());
}

} // namespace Quorvel
