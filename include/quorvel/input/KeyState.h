#pragma once

#include "quorvel/input/KeyModeState.h"
#include "quorvel/input/KeyModifierState.h"
#include "quorvel/input/VirtKeyCode.h"

namespace Quorvel {

/// A key event, a shortcut, or a snapshot of the keyboard.
class QUORVEL_API KeyState {
public:
    enum class EventID : int { NoEvent = -1, KeyDown, KeyUp };
    /// The values are those of the W3C.
    enum class KeyLocation : int { Unknown = -1, Standard, Left, Right, Numpad };

    static constexpr VirtKeyCode kNoKey = VirtKeyCode::NoKey;

    KeyState() = default;
    KeyState(VirtKeyCode code, char16_t character, KeyModifierState modifiers, KeyModeState modes,
        EventID event = EventID::NoEvent, KeyLocation location = KeyLocation::Unknown);

    /// Empty for a key without a name. kNoKey has one, so test for it first.
    static String getKeyName(VirtKeyCode code);
    /// Ignores letter case. Where keys share a name, the lowest code has it. kNoKey for an unknown name.
    static VirtKeyCode mapKeyNameToCode(const String& name);
    /// The key that types the character on a US keyboard, or kNoKey.
    static VirtKeyCode mapUnicodeToKeyCode(char16_t character);
    /// The lowest character that the key types, or 0.
    static char16_t mapKeyCodeToUnicode(VirtKeyCode code);
    /// Adds the lock keys and the modifiers that a text such as "Shift CapsLock" names.
    static void parseModeAndMods(const String& list, unsigned& modes, unsigned& modifiers);

    /// Takes the key and the modifiers from a text such as "Ctrl+Shift+S". When that names no key, the code
    /// becomes kNoKey, the modifiers stay, and the result is false.
    bool parseKeyName(const String& shortcut);
    bool matchesKeyAndModifiers(const KeyState& other) const;
    /// Leaves the kind of event and the location aside.
    bool operator==(const KeyState& other) const;

    EventID getEventType() const { return mEvent; }
    KeyLocation getKeyLocation() const { return mLocation; }
    bool hasValidCode() const { return mCode != kNoKey; }
    VirtKeyCode getCode() const { return mCode; }
    /// 0 for a key that types nothing.
    char16_t getUnicodeChar() const { return mCharacter; }
    void setUnicodeChar(char16_t character) { mCharacter = character; }
    const KeyModifierState& getKeyboardModifiers() const { return mModifiers; }
    const KeyModeState& getKeyboardMode() const { return mModes; }

    String getName() const { return getKeyName(mCode); }
    /// With the modifiers, as a menu shows it: "Ctrl+S".
    String getFullName(bool localized) const;
    /// "keydown", "keyup" or empty.
    String getW3CEventName() const;
    String getLogInfo() const;

    bool noModifiersArePressed() const { return mModifiers.noModifiersArePressed(); }
    bool modifierKeyIsPressed(unsigned mask) const { return mModifiers.modifierKeyIsPressed(mask); }
    bool modifierComboIsPressed(unsigned mask) const { return mModifiers.modifierComboIsPressed(mask); }
    bool shiftKeyIsPressed() const { return mModifiers.shiftKeyIsPressed(); }
    bool ctrlKeyIsPressed() const { return mModifiers.ctrlKeyIsPressed(); }
    bool altKeyIsPressed() const { return mModifiers.altKeyIsPressed(); }
    bool optionKeyIsPressed() const { return mModifiers.optionKeyIsPressed(); }
    bool cmdKeyIsPressed() const { return mModifiers.cmdKeyIsPressed(); }
    bool winKeyIsPressed() const { return mModifiers.winKeyIsPressed(); }
    bool metaKeyIsPressed() const { return mModifiers.metaKeyIsPressed(); }
    bool capsLockKeyIsActive() const { return mModes.capsLockKeyIsActive(); }
    bool numLockKeyIsActive() const { return mModes.numLockKeyIsActive(); }

private:
    VirtKeyCode mCode = kNoKey;
    char16_t mCharacter = 0;
    KeyModifierState mModifiers;
    KeyModeState mModes;
    EventID mEvent = EventID::NoEvent;
    KeyLocation mLocation = KeyLocation::Unknown;
};

} // namespace Quorvel
