#include "ztscript/lifetime/Wrapper.h"

namespace ZtScript {

namespace {

Wrapper* firstWrapperOf(const ZtCore::LiveObject& object)
{
    return static_cast<Wrapper*>(object.getBinding());
}

} // namespace

Wrapper::Wrapper(const Collector& owner, ZtCore::LiveObject& object)
    : Attachment(kRole)
    , mOwner(owner)
    , mObject(&object)
    , mNext(firstWrapperOf(object))
{
    object.setBinding(this);
}

Wrapper::~Wrapper()
{
    forgetProxy();
    Wrapper* first = firstWrapperOf(*mObject);
    Wrapper** link = &first;
    while (*link != this)
        link = &(*link)->mNext;
    *link = mNext;
    mObject->setBinding(first);
}

Wrapper* Wrapper::find(const Collector& owner, const ZtCore::LiveObject& object)
{
    Wrapper* wrapper = firstWrapperOf(object);
    while (wrapper && &wrapper->mOwner != &owner)
        wrapper = wrapper->mNext;
    return wrapper;
}

void Wrapper::findOtherOwners(std::set<const Collector*>& owners) const
{
    for (const Wrapper* other = firstWrapperOf(*mObject); other; other = other->mNext) {
        if (other != this)
            owners.insert(&other->mOwner);
    }
}

void Wrapper::setProxy(HeapValue proxy, HeapValue target)
{
    mProxy = attachTo(proxy);
    mTarget = attachTo(target);
}

void Wrapper::forgetProxy()
{
    detachFrom(mProxy);
    detachFrom(mTarget);
}

} // namespace ZtScript
