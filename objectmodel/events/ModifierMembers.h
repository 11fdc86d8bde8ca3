#pragma once

#include "quorvel/input/KeyState.h"

#include <optional>

// What keyboard events and mouse events tell alike of the modifier and lock keys.

namespace Quorvel {

/// `ctrlKey`, `altKey`, `shiftKey` or `metaKey`; nothing for another id.
std::optional<bool> readModifierKey(int id, KeyModifierState modifiers);

/// The method `getModifierState`; undefined unless its one argument names a key.
Variant getModifierState(const Array& arguments, KeyModifierState modifiers, KeyModeState modes);

} // namespace Quorvel
