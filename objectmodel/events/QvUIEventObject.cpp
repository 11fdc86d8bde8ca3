#include "objectmodel/events/QvUIEventObject.h"

#include "objectmodel/events/EventComponents.h"
#include "objectmodel/support/Validators.h"

namespace Quorvel {

QvUIEventObject::QvUIEventObject(const String& type, EventFlags flags, Variant view, int detail)
    : QvUIEventObject(kClassName, type, flags, std::move(view), detail)
{
    setComponents(
        ZtCore::classWideComponents<QvEventStaticProperties, QvEventProperties, QvUIEventProperties>());
}

QvUIEventObject::QvUIEventObject(
    const String& className, const String& type, EventFlags flags, Variant view, int detail)
    : QvEventObject(className, type, flags)
    , mView(std::move(view))
    , mDetail(detail)
{
}

String QvUIEventObject::getLogInfo() const
{
    return String::print(
        "%ls view:%lX detail:%d", QvEventObject::getLogInfo(), mView.getLiveObject(), mDetail);
}

int QvUIEventObject::clone(Ref<LiveObject>& instance)
{
    instance = makeRef<QvUIEventObject>();
    return kQvOK;
}

int QvUIEventObject::initialize(const Array& arguments, Error* error)
{
    return guarded(error, [&] {
        throwIfFailed(QvEventObject::initialize(arguments, error));
        if (arguments[kViewArgument].isDefined())
            mView = arguments[kViewArgument];
        if (arguments[kDetailArgument].isDefined())
            mDetail = toInteger(arguments[kDetailArgument]);
    });
}

Variant QvUIEventObject::readMember(int id)
{
    if (id == kEventView)
        return mView;
    return id == kEventDetail ? mDetail : QvEventObject::readMember(id);
}

int QvUIEventObject::callMember(int id, const Array& arguments, Variant& result, Error* error)
{
    if (id == kInitUIEvent)
        return isDispatching() ? kQvOK : QvUIEventObject::initialize(arguments, error);
    return QvEventObject::callMember(id, arguments, result, error);
}

void QvUIEventObject::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    QvEventObject::visitReferences(visitor);
    visitor.holds(mView);
}

void QvUIEventObject::clearReferences()
{
    QvEventObject::clearReferences();
    mView = {};
}

} // namespace Quorvel
