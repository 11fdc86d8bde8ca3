#include "objectmodel/events/EventTarget.h"

#include "objectmodel/events/EventObject.h"

namespace ZtObjects {

using namespace ZtCore;

namespace {

enum MethodID { kDispatchEvent = 1, kAddEventListener, kRemoveEventListener };

int dispatchEvent(LiveObject& object, const Variant& argument, Variant& result)
{
    auto* event = argument.as<EventObject>();
    if (!event)
        return kErrUndefined;
    const int code = event->dispatchTo(object);
    if (code == kErrOK)
        result = !event->isDefaultPrevented();
    return code;
}

} // namespace

const PropertyTable EventTarget::mPropertiesInfo = {
    {"addEventListener", kAddEventListener, kMethod},
    {"removeEventListener", kRemoveEventListener, kMethod},
    {"dispatchEvent", kDispatchEvent, kMethod},
};

EventTarget* EventTarget::fromObject(const LiveObject& object)
{
    return dynamic_cast<EventTarget*>(object.getComponent(kDispatchEvent));
}

int EventTarget::call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    if (id == kDispatchEvent)
        return setError(dispatchEvent(object, arguments[0], result), id, error);
    result = changeListeners(object, id == kAddEventListener, arguments);
    return kErrOK;
}

Variant EventTarget::changeListeners(LiveObject& object, bool add, const Array& arguments)
{
    enum Argument { kType, kHandler, kCapture };
    if (arguments.length() <= kHandler)
        return {};

    const String type = arguments[kType].toString();
    const EventHandlerData listener(arguments[kHandler], arguments[kCapture].getBool());
    if (add)
        return object.isValid() && getHandlers(object).add(type, listener);
    HandlerTable* handlers = findHandlers(object);
    return handlers && handlers->remove(type, listener);
}

} // namespace ZtObjects
