/*
 * Cuts a proxy off from its object by emptying the proxy's private slot, and has the weak pointer
 * to it refreshed after a collection.
 */
#include "ztscript/spidermonkey/lifetime/ObjectWrapper.h"

#include <js/GCAPI.h>
#include <js/Proxy.h>

namespace ZtScript::SpiderMonkey {

void ObjectWrapper::detachProxy()
{
    if (JSObject* proxy = mProxy.get())
        js::SetProxyPrivate(proxy, JS::UndefinedValue());
    mProxy = nullptr;
}

void ObjectWrapper::updateAfterCollection(JSTracer* tracer)
{
    if (mProxy)
        JS_UpdateWeakPointerAfterGC(tracer, &mProxy);
}

} // namespace ZtScript::SpiderMonkey
