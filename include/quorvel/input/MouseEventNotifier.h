#pragma once

#include "quorvel/input/EventNotifier.h"
#include "quorvel/input/KeyModeState.h"
#include "quorvel/input/KeyModifierState.h"
#include "quorvel/input/MouseState.h"

namespace Quorvel {

/// Dispatches a mouse event on the state's target.
class QUORVEL_API MouseEventNotifier : public EventNotifier {
public:
    /// Does nothing without a living target, or for a state that is no event.
    MouseEventNotifier(const MouseState& mouse, const KeyModifierState& modifiers, const KeyModeState& modes);
};

} // namespace Quorvel
