#pragma once

#include "ztscript/lifetime/WrapperLink.h"

#include <js/RootingAPI.h>

class JSTracer;

namespace ZtScript::SpiderMonkey {

class Collector;

/// An engine's one reference to a live object, and the proxy by which its scripts see the object. The proxy
/// carries no state, so it goes when the scripts drop it and is made again when they need it: the wrapper
/// points to it weakly, and the engine tells after each collection where it is now, if anywhere.
class ObjectWrapper final : public WrapperLink {
public:
    ObjectWrapper(const Collector& owner, ZtCore::LiveObject& object)
        : WrapperLink(&owner, object)
    {
    }
    ~ObjectWrapper() { detachProxy(); }

    static ObjectWrapper* find(const Collector& owner, const ZtCore::LiveObject& object)
    {
        return static_cast<ObjectWrapper*>(findLink(&owner, object));
    }

    using WrapperLink::findOtherOwners;

    /// Null while no script holds the object.
    JSObject* getProxy() const { return mProxy.get(); }
    void setProxy(JSObject* proxy) { mProxy = proxy; }
    /// Leaves the proxy without an object, for which it then gives errors.
    void detachProxy();

    void updateAfterCollection(JSTracer* tracer);

private:
    JS::Heap<JSObject*> mProxy;
};

} // namespace ZtScript::SpiderMonkey
