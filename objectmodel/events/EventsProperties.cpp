#include "objectmodel/events/EventsProperties.h"

#include "objectmodel/events/W3CKeyboardEventObject.h"
#include "objectmodel/events/W3CMouseEventObject.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

constexpr int kCreateEvent = 0;

class QuorvelEventsProperties : public WithProperties<QuorvelEventsProperties, ZtCore::LiveComponent> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject&, int, Variant& value, Error*) override
    {
        value = makeRef<EventsProperties>();
        return kQvOK;
    }
};

const PropertyTable QuorvelEventsProperties::mPropertiesInfo = {
    {"events", kPropertyIDStartRange_Event, kReadOnly},
};

Ref<QvEventObject> createEvent(const String& className)
{
    if (className == QvEventObject::kClassName)
        return makeRef<QvEventObject>();
    if (className == QvUIEventObject::kClassName)
        return makeRef<QvUIEventObject>();
    if (className == W3CKeyboardEventObject::kClassName)
        return makeRef<W3CKeyboardEventObject>();
    if (className == W3CMouseEventObject::kClassName)
        return makeRef<W3CMouseEventObject>();
    throw RuntimeError(kQvError_BadArgument, className);
}

} // namespace

const PropertyTable EventsProperties::mPropertiesInfo = {
    {"createEvent", kCreateEvent, kMethod},
};

void EventsProperties::registerQuorvelProperties(LiveObject& globalObject)
{
    globalObject.addComponent(makeRef<QuorvelEventsProperties>());
}

int EventsProperties::call(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id != kCreateEvent)
        return LiveObject::call(id, arguments, result, error);
    return guarded(
        *this, id, error, [&] { result = createEvent(getRequiredArgument(arguments, 0).toString()); });
}

} // namespace Quorvel
