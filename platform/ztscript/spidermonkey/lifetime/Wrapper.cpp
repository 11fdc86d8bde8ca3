#include "ztscript/spidermonkey/lifetime/Wrapper.h"

#include <js/GCAPI.h>
#include <js/Proxy.h>

namespace ZtScript::SpiderMonkey {

namespace {

Wrapper* firstWrapperOf(const ZtCore::LiveObject& object)
{
    return static_cast<Wrapper*>(object.getBinding());
}

} // namespace

Wrapper::Wrapper(const Collector& owner, ZtCore::LiveObject& object)
    : mOwner(owner)
    , mObject(&object)
    , mNext(firstWrapperOf(object))
{
    object.setBinding(this);
}

Wrapper::~Wrapper()
{
    detachProxy();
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

void Wrapper::detachProxy()
{
    if (JSObject* proxy = mProxy.get())
        js::SetProxyPrivate(proxy, JS::UndefinedValue());
    mProxy = nullptr;
}

void Wrapper::updateAfterCollection(JSTracer* tracer)
{
    if (mProxy)
        JS_UpdateWeakPointerAfterGC(tracer, &mProxy);
}

} // namespace ZtScript::SpiderMonkey
