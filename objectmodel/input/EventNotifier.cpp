#include "quorvel/input/EventNotifier.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/events/QvEventObject.h"

namespace Quorvel {

void EventNotifier::dispatch(QvEventObject& event, ElementBase& element)
{
    const Ref<ElementBase> target = &element;
    Variant ignored;
    target->dispatchEvent(event, ignored, nullptr);
    mDefaultPrevented = event.isDefaultPrevented();
    event.invalidate();
}

} // namespace Quorvel
