#include "objectmodel/input/BitNames.h"
#include "quorvel/input/KeyModeState.h"
#include "quorvel/input/KeyModifierState.h"
#include "quorvel/input/MouseButtonsState.h"

namespace Quorvel {

String KeyModifierState::getLogInfo() const
{
    constexpr BitName kNames[] = {{kMeta, "cmd "}, {kShift, "shift "}, {kControl, "ctrl "}, {kAlt, "alt "}};
    return "Mods:" + spellBits(getState(), kNames);
}

String KeyModeState::getLogInfo() const
{
    constexpr BitName kNames[] = {{kCapsLock, "capsLock "}, {kNumLock, "numLock "}};
    return "Mode:" + spellBits(getState(), kNames);
}

String MouseButtonsState::getLogInfo() const
{
    constexpr BitName kNames[] = {
        {kLeft, "1"}, {kRight, "2"}, {kMiddle, "3"}, {kXButton1, "4"}, {kXButton2, "5"}};
    return "MouseButtons:" + spellBits(getState(), kNames) + ": ";
}

} // namespace Quorvel
