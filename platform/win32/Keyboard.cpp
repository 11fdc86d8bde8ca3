#include "win32/Keyboard.h"

#include "qelui/events/InputState.h"

namespace win32 {

KeyStatus GetKeyState(VirtualKey key)
{
    return {qelui::ui::IsKeyDown(key), qelui::ui::IsKeyLocked(key)};
}

std::array<KeyStatus, kVirtualKeyCount> GetKeyboardState()
{
    std::array<KeyStatus, kVirtualKeyCount> keys;
    for (int code = 0; code < kVirtualKeyCount; ++code)
        keys[code] = GetKeyState(static_cast<VirtualKey>(code));
    return keys;
}

char16_t MapVirtualKeyW(VirtualKey key)
{
    return qelui::ui::GetKeyCharacter(key);
}

} // namespace win32
