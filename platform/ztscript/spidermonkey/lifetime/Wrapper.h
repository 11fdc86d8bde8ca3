#pragma once

#include "ztcore/objects/LiveObject.h"

#include <js/RootingAPI.h>
#include <set>

class JSTracer;

namespace ZtScript::SpiderMonkey {

class Collector;

/// An engine's one reference to a live object, and the proxy by which its scripts see the object. The proxy
/// carries no state, so it goes when the scripts drop it and is made again when they need it: the wrapper
/// points to it weakly, and the engine tells after each collection where it is now, if anywhere.
class Wrapper final : public ZtCore::Heap, private boost::noncopyable {
public:
    Wrapper(const Collector& owner, ZtCore::LiveObject& object);
    ~Wrapper();

    static Wrapper* find(const Collector& owner, const ZtCore::LiveObject& object);

    /// Adds the other engines' collectors that wrap the same object.
    void findOtherOwners(std::set<const Collector*>& owners) const;

    ZtCore::LiveObject& getObject() const { return *mObject; }
    /// Null while no script holds the object.
    JSObject* getProxy() const { return mProxy.get(); }
    void setProxy(JSObject* proxy) { mProxy = proxy; }
    /// Leaves the proxy without an object, for which it then gives errors.
    void detachProxy();

    void updateAfterCollection(JSTracer* tracer);

private:
    const Collector& mOwner;
    ZtCore::Ref<ZtCore::LiveObject> mObject;
    /// The object's wrapper in another engine; the object's binding points to the first.
    Wrapper* mNext;
    JS::Heap<JSObject*> mProxy;
};

} // namespace ZtScript::SpiderMonkey
