#pragma once

#include "qelui/events/KeyboardEvent.h"
#include "quorvel/input/KeyState.h"
#include "quorvel/input/MouseButtonsState.h"

namespace Quorvel {

VirtKeyCode keyCodeOf(const qelui::ui::KeyboardEvent& event);
/// The modifiers and the lock keys are those of the moment.
KeyState keyStateFromKeyboardEvent(const qelui::ui::KeyboardEvent& event);

KeyModifierState keyModifierStateFromOS();
KeyModeState keyModeStateFromOS();
MouseButtonsState mouseButtonsStateFromOS();

/// The one key that is held besides the modifiers; KeyState::kNoKey for none or several.
VirtKeyCode getSingleKeyDown();
/// The character printed on a key, or 0.
char16_t virtualKeyToCharacter(VirtKeyCode code);

} // namespace Quorvel
