#pragma once

#include "ztcore/objects/WeakRef.h"

#include <js/CallArgs.h>
#include <js/RootingAPI.h>
#include <optional>
#include <unordered_map>

namespace ZtScript {
class SpiderMonkeyEngine;
}

namespace ZtScript::SpiderMonkey {

/// Ties a registered factory to the proxy by which scripts see it. It does not keep the factory alive, since
/// the host may destroy that while the engine lives.
class ClassObject : private boost::noncopyable {
public:
    explicit ClassObject(ZtCore::LiveObject& factory)
        : mFactory(&factory)
    {
    }
    /// The proxy then gives errors.
    ~ClassObject() { forgetProxy(); }

    ZtCore::LiveObject* getFactory() const { return mFactory.get(); }
    JSObject* getProxy() const { return mProxy ? mProxy->get() : nullptr; }
    void setProxy(JSContext* context, JSObject* proxy) { mProxy.emplace(context, proxy); }
    void forgetProxy();

private:
    ZtCore::WeakRef<ZtCore::LiveObject> mFactory;
    std::optional<JS::PersistentRootedObject> mProxy;
};

/// Keeps a global for each factory that is registered with the core.
class Classes final : private ZtCore::Listener {
public:
    explicit Classes(SpiderMonkeyEngine& engine);
    ~Classes() override;

    /// Adds the classes that there are, and follows the registry from then on.
    void install(JSContext* context);
    void remove(const ZtCore::String& className);
    void shutDown();

    /// Null unless the object is the factory of a class.
    JSObject* findProxy(const ZtCore::LiveObject& object) const;

    /// What calling a class object does, with or without `new`.
    void construct(JSContext* context, JS::HandleObject classObject, const JS::CallArgs& arguments);

private:
    bool notify(ZtCore::Message& message) override;
    void add(ZtCore::LiveObject& factory);

    SpiderMonkeyEngine& mEngine;
    std::unordered_map<ZtCore::String, ClassObject> mClasses;
    std::optional<JS::PersistentRootedObject> mPrototype;
    bool mIsFollowing = false;
};

} // namespace ZtScript::SpiderMonkey
