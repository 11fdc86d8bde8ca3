#include "quorvel/input/KeyboardEventNotifier.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/events/W3CKeyboardEventObject.h"

namespace Quorvel {

KeyboardEventNotifier::KeyboardEventNotifier(const KeyState& key, ElementBase* element)
{
    if (!element || !element->isAlive() || key.getW3CEventName().isEmpty())
        return;
    const EventFlags flags{.captures = true, .bubbles = true, .cancelable = true};
    dispatch(*makeRef<W3CKeyboardEventObject>(key, element, flags), *element);
}

} // namespace Quorvel
