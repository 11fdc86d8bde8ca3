#pragma once

#include "qelui/Basics.h"
#include "qelui/events/VirtualKey.h"

namespace qelui::ui {

enum class ModKey : unsigned { Shift = 0x02, Control = 0x04, Meta = 0x08, Alt = 0x10 };
using ModKeys = Flags<ModKey>;

enum class KeyAction { Down = 1, Up = 2 };

/// What a key means to the toolkit. `Enter` is the one on the keypad.
enum class KeyboardCode { Other = 0, Printable = 1, Return = 4, Enter = 5, Escape = 6 };

/// A key going down or up. A key that is held repeats only its going down.
class KeyboardEvent {
public:
    KeyboardEvent(KeyAction action, KeyboardCode code, VirtualKey key, char16_t character, ModKeys modifiers)
        : mAction(action)
        , mCode(code)
        , mKey(key)
        , mCharacter(character)
        , mModifiers(modifiers)
    {
    }

    KeyAction GetAction() const { return mAction; }
    bool IsActionKeyDown() const { return mAction == KeyAction::Down; }
    bool IsActionKeyUp() const { return mAction == KeyAction::Up; }

    KeyboardCode GetCode() const { return mCode; }
    bool IsReturnOrEnter() const { return mCode == KeyboardCode::Return || mCode == KeyboardCode::Enter; }

    /// The key itself, whatever the modifiers make of it.
    VirtualKey GetOSCode() const { return mKey; }

    /// The character that the key types, or 0 unless it is printable.
    char16_t GetCharacter() const { return mCharacter; }
    ModKeys GetModKey() const { return mModifiers; }

private:
    KeyAction mAction;
    KeyboardCode mCode;
    VirtualKey mKey;
    char16_t mCharacter;
    ModKeys mModifiers;
};

} // namespace qelui::ui
