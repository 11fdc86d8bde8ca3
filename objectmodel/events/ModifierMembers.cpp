#include "objectmodel/events/ModifierMembers.h"

#include "objectmodel/events/EventComponents.h"

namespace Quorvel {

std::optional<bool> readModifierKey(int id, KeyModifierState modifiers)
{
    switch (id) {
    case kEventCtrlKey:
        return modifiers.modifierKeyIsPressed(KeyModifierState::kControl);
    case kEventAltKey:
        return modifiers.modifierKeyIsPressed(KeyModifierState::kAlt);
    case kEventShiftKey:
        return modifiers.modifierKeyIsPressed(KeyModifierState::kShift);
    case kEventMetaKey:
        return modifiers.modifierKeyIsPressed(KeyModifierState::kMeta);
    default:
        return {};
    }
}

Variant getModifierState(const Array& arguments, KeyModifierState modifiers, KeyModeState modes)
{
    if (arguments.length() != 1)
        return {};

    const std::pair<const char*, bool> keys[] = {
        {"control", modifiers.modifierKeyIsPressed(KeyModifierState::kControl)},
        {"shift", modifiers.modifierKeyIsPressed(KeyModifierState::kShift)},
        {"alt", modifiers.modifierKeyIsPressed(KeyModifierState::kAlt)},
        {"meta", modifiers.modifierKeyIsPressed(KeyModifierState::kMeta)},
        {"win", modifiers.modifierKeyIsPressed(KeyModifierState::kMeta)},
        {"capslock", modes.modeKeyIsActive(KeyModeState::kCapsLock)},
        {"numlock", modes.modeKeyIsActive(KeyModeState::kNumLock)},
    };
    const String wanted = arguments[0].toString().toLower();
    for (const auto& [name, pressed] : keys) {
        if (wanted == name)
            return pressed;
    }
    return {};
}

} // namespace Quorvel
