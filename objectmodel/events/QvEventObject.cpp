#include "objectmodel/events/QvEventObject.h"

#include "objectmodel/events/EventComponents.h"

namespace Quorvel {

QvEventObject::QvEventObject(const String& type, EventFlags flags)
    : QvEventObject(kClassName, type, flags)
{
    setComponents(ZtCore::classWideComponents<QvEventStaticProperties, QvEventProperties>());
}

QvEventObject::QvEventObject(const String& className, const String& type, EventFlags flags)
    : EventObject(className, type, flags)
{
}

void QvEventObject::registerClass()
{
    setComponents(ZtCore::classWideComponents<QvEventStaticProperties>());
    addFactory(*this);
}

String QvEventObject::getLogInfo() const
{
    return String::print("W3Cevent:%ls", getType());
}

int QvEventObject::clone(Ref<LiveObject>& instance)
{
    instance = makeRef<QvEventObject>();
    return kQvOK;
}

Variant QvEventObject::readMember(int id)
{
    const int phase = id - kFirstPhaseConstant;
    return phase >= 0 && phase <= static_cast<int>(Phase::Bubbling) ? phase : EventObject::readMember(id);
}

int QvEventObject::callMember(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id == kInitEvent)
        return isDispatching() ? kQvOK : EventObject::initialize(arguments, error);
    return EventObject::callMember(id, arguments, result, error);
}

} // namespace Quorvel
