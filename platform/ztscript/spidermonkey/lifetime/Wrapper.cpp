/*
 * Empties the private slot of a proxy that scripts may still hold, and lets the collector move or
 * clear the pointer to it.
 */
#include "ztscript/spidermonkey/lifetime/Wrapper.h"

#include <js/GCAPI.h>
#include <js/Proxy.h>

namespace ZtScript::SpiderMonkey {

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
