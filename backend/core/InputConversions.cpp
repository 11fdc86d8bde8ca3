#include "backend/core/InputConversions.h"

#include "win32/Keyboard.h"

namespace Quorvel {

namespace {

using win32::VirtualKey;

struct KeyBit {
    VirtualKey key;
    unsigned bit;
};

unsigned collectBits(bool win32::KeyStatus::*status, std::initializer_list<KeyBit> keys)
{
    unsigned bits = 0;
    for (const auto& [key, bit] : keys)
        bits |= win32::GetKeyState(key).*status ? bit : 0;
    return bits;
}

bool isModifier(VirtualKey key)
{
    using enum VirtualKey;
    return (key >= Shift && key <= Alt) || (key >= LeftMeta && key <= Menu)
        || (key >= LeftShift && key <= RightAlt);
}

} // namespace

VirtKeyCode keyCodeOf(const qelui::ui::KeyboardEvent& event)
{
    return static_cast<VirtKeyCode>(event.GetOSCode());
}

KeyState keyStateFromKeyboardEvent(const qelui::ui::KeyboardEvent& event)
{
    return KeyState(keyCodeOf(event), event.GetCharacter(), keyModifierStateFromOS(), keyModeStateFromOS(),
        event.IsActionKeyDown() ? KeyState::EventID::KeyDown : KeyState::EventID::KeyUp,
        KeyState::KeyLocation::Standard);
}

KeyModifierState keyModifierStateFromOS()
{
    using enum KeyModifierState::Modifier;
    return collectBits(&win32::KeyStatus::down,
        {{VirtualKey::Shift, kShift}, {VirtualKey::Control, kControl}, {VirtualKey::Alt, kAlt},
            {VirtualKey::LeftMeta, kMeta}, {VirtualKey::RightMeta, kMeta}});
}

KeyModeState keyModeStateFromOS()
{
    using enum KeyModeState::Mode;
    return collectBits(
        &win32::KeyStatus::toggled, {{VirtualKey::CapsLock, kCapsLock}, {VirtualKey::NumLock, kNumLock}});
}

MouseButtonsState mouseButtonsStateFromOS()
{
    using enum MouseButtonsState::Button;
    return collectBits(&win32::KeyStatus::down,
        {{VirtualKey::LeftButton, kLeft}, {VirtualKey::RightButton, kRight},
            {VirtualKey::MiddleButton, kMiddle}, {VirtualKey::ExtraButton1, kXButton1},
            {VirtualKey::ExtraButton2, kXButton2}});
}

VirtKeyCode getSingleKeyDown()
{
    const auto keys = win32::GetKeyboardState();
    VirtKeyCode found = KeyState::kNoKey;
    for (int code = 0; code < win32::kVirtualKeyCount; ++code) {
        if (!keys[code].down || isModifier(static_cast<VirtualKey>(code)))
            continue;
        if (found != KeyState::kNoKey)
            return KeyState::kNoKey;
        found = static_cast<VirtKeyCode>(code);
    }
    return found;
}

char16_t virtualKeyToCharacter(VirtKeyCode code)
{
    return win32::MapVirtualKeyW(static_cast<VirtualKey>(code));
}

} // namespace Quorvel
