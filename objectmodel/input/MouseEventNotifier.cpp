#include "quorvel/input/MouseEventNotifier.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/events/W3CMouseEventObject.h"

namespace Quorvel {

MouseEventNotifier::MouseEventNotifier(
    const MouseState& mouse, const KeyModifierState& modifiers, const KeyModeState& modes)
{
    ElementBase* element = mouse.getTarget() ? mouse.getTarget()->as<ElementBase>() : nullptr;
    if (!element || !element->isAlive() || !mouse.hasValidEventType())
        return;
    const bool isMove = mouse.getEventType() == MouseState::EventID::MouseMove;
    const EventFlags flags{.captures = true, .bubbles = true, .cancelable = !isMove};
    dispatch(*makeRef<W3CMouseEventObject>(mouse, modifiers, modes, flags, element, mouse.getClickCount()),
        *element);
}

} // namespace Quorvel
