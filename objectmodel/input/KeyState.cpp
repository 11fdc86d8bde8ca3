#include "quorvel/input/KeyState.h"

#include "objectmodel/input/BitNames.h"

namespace Quorvel {

namespace {

using enum KeyModifierState::Modifier;

/// "oscmnd" is the platform's command key. It stands before "cmnd", which is a part of it.
constexpr BitName kShortcutPrefixes[] = {{kAlt, "alt+"}, {kControl, "oscmnd+"}, {kMeta, "cmd+"},
    {kMeta, "cmnd+"}, {kControl, "ctrl+"}, {kAlt, "option+"}, {kShift, "shift+"}};

constexpr BitName kModeWords[] = {{KeyModeState::kCapsLock, "capslock"}, {KeyModeState::kNumLock, "numlock"}};
constexpr BitName kModifierWords[] = {
    {kAlt, "alt"}, {kShift, "shift"}, {kControl, "control"}, {kMeta, "win"}, {kMeta, "meta"}};

constexpr struct {
    unsigned bit;
    const char* plain;
    const char* localizationKey;
} kMenuLabels[] = {
    {kMeta, "Cmd", "$$$/RQ/Orvane/UI/MenuShortcutCmd=Cmd"},
    {kShift, "Shift", "$$$/RQ/Orvane/UI/MenuShortcutShift=Shift"},
    {kControl, "Ctrl", "$$$/RQ/Orvane/UI/MenuShortcutCtrl=Ctrl"},
    {kAlt, "Alt", "$$$/RQ/Orvane/UI/MenuShortcutAlt=Alt"},
};

} // namespace

KeyState::KeyState(VirtKeyCode code, char16_t character, KeyModifierState modifiers, KeyModeState modes,
    EventID event, KeyLocation location)
    : mCode(code)
    , mCharacter(character)
    , mModifiers(modifiers)
    , mModes(modes)
    , mEvent(event)
    , mLocation(location)
{
}

void KeyState::parseModeAndMods(const String& list, unsigned& modes, unsigned& modifiers)
{
    String rest = list.toLower();
    modes |= extractBits(rest, kModeWords);
    modifiers |= extractBits(rest, kModifierWords);
}

bool KeyState::parseKeyName(const String& shortcut)
{
    String name = shortcut.toLower();
    const unsigned modifiers = extractBits(name, kShortcutPrefixes);
    mCode = name.length() == 1 ? mapUnicodeToKeyCode(name[0]) : mapKeyNameToCode(name);
    mCharacter = 0;
    if (hasValidCode())
        mModifiers = modifiers;
    return hasValidCode();
}

bool KeyState::matchesKeyAndModifiers(const KeyState& other) const
{
    return mCode == other.mCode && mModifiers == other.mModifiers;
}

bool KeyState::operator==(const KeyState& other) const
{
    return matchesKeyAndModifiers(other) && mCharacter == other.mCharacter && mModes == other.mModes;
}

String KeyState::getFullName(bool localized) const
{
    String text;
    for (const auto& label : kMenuLabels) {
        if (modifierKeyIsPressed(label.bit))
            text += String(localized ? label.localizationKey : label.plain).localize() + "+";
    }
    const String name = getName();
    return text + (name.isEmpty() ? "?" : name);
}

String KeyState::getW3CEventName() const
{
    switch (mEvent) {
    case EventID::KeyDown:
        return "keydown";
    case EventID::KeyUp:
        return "keyup";
    default:
        return {};
    }
}

String KeyState::getLogInfo() const
{
    return String::print("Key:%s %ls %ls", getName(), mModifiers.getLogInfo(), mModes.getLogInfo());
}

} // namespace Quorvel
