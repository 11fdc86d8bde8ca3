#pragma once

#include "quorvel/input/EventNotifier.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

/// Dispatches a "keydown" or "keyup" event on an element.
class QUORVEL_API KeyboardEventNotifier : public EventNotifier {
public:
    /// Does nothing without a living element, or for a state that is no event.
    KeyboardEventNotifier(const KeyState& key, ElementBase* element);
};

} // namespace Quorvel
