#pragma once

#include "qelui/events/VirtualKey.h"
#include "win32/Handles.h"

#include <array>

namespace win32 {

using qelui::ui::VirtualKey;

struct KeyStatus {
    bool down = false;
    /// For caps lock and num lock.
    bool toggled = false;
};

inline constexpr int kVirtualKeyCount = 256;

/// Also answers for the mouse buttons, which the desktop has already swapped for a left-handed user.
WIN32_API KeyStatus GetKeyState(VirtualKey key);

/// Indexed by virtual key code.
WIN32_API std::array<KeyStatus, kVirtualKeyCount> GetKeyboardState();

/// The unshifted character of a key (upper case for a letter), or 0.
WIN32_API char16_t MapVirtualKeyW(VirtualKey key);

} // namespace win32
