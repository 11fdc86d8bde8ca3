#pragma once

#include "qelui/Basics.h"
#include "qelui/events/VirtualKey.h"

namespace qelui::ui {

/// Whether a key or mouse button is held. Inside a callback this is the state as of the event.
QELUI_API bool IsKeyDown(VirtualKey key);

/// Whether caps lock or num lock was on at the last key event.
QELUI_API bool IsKeyLocked(VirtualKey key);

/// The character printed on a key (upper case for a letter), or 0.
QELUI_API char16_t GetKeyCharacter(VirtualKey key);

} // namespace qelui::ui
