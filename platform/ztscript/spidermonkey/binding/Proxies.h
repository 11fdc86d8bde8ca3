#pragma once

#include "ztcore/objects/LiveObject.h"
#include "ztscript/spidermonkey/Failures.h"
#include "ztscript/spidermonkey/binding/Classes.h"
#include "ztscript/spidermonkey/binding/ProxyHandler.h"
#include "ztscript/spidermonkey/lifetime/ObjectWrapper.h"

#include <js/CallArgs.h>
#include <js/Proxy.h>
#include <js/RootingAPI.h>
#include <optional>

namespace ZtScript {
class SpiderMonkeyEngine;
}

namespace ZtScript::SpiderMonkey {

/// Makes the proxies by which scripts see live objects. All share one handler; see Traps.h. A proxy's
/// prototype answers the names that the object does not know.
class Proxies : private boost::noncopyable {
public:
    explicit Proxies(SpiderMonkeyEngine& engine);

    void install(JSContext* context);
    void shutDown();

    /// The object's proxy, made when there is none.
    JSObject* get(ZtCore::LiveObject& object);
    JSObject* makeClassObject(ClassObject& classObject, JS::HandleObject prototype);

    /// A prototype that inherits from a built-in one and has the conversions of live objects.
    static JSObject* makePrototype(JSContext* context, JS::HandleObject builtIn);

    static bool isProxyOfOurs(JSObject* object);
    /// Null for anything but the proxy of a live object that has its object.
    static ObjectWrapper* findWrapper(JSObject* object);
    /// The object behind a proxy or a class object; null for any other value, and for a proxy that has lost
    /// its object.
    static ZtCore::LiveObject* findObject(JSObject* object);
    /// The same, but throws unless there is an object and it is valid.
    static ZtCore::Ref<ZtCore::LiveObject> requireObject(JSContext* context, JSObject* object);
    /// The same for a proxy that is known to be one of these, such as the one whose trap runs.
    static ZtCore::Ref<ZtCore::LiveObject> requireOwnProxyObject(JSContext* context, JSObject* proxy);
    static ZtCore::Ref<ZtCore::LiveObject> requireThis(JSContext* context, const JS::CallArgs& arguments);

private:
    static ZtCore::LiveObject* objectOfOwnProxy(JSObject* proxy);
    static ZtCore::Ref<ZtCore::LiveObject> requireValid(JSContext* context, ZtCore::LiveObject* object);

    SpiderMonkeyEngine& mEngine;
    JSContext* mContext = nullptr;
    std::optional<JS::PersistentRootedObject> mObjectPrototype;
    std::optional<JS::PersistentRootedObject> mCollectionPrototype;
};

// Every trap and every native call begins here.
inline ZtCore::LiveObject* Proxies::findObject(JSObject* object)
{
    if (!js::IsProxy(object))
        return nullptr;
    const js::BaseProxyHandler* handler = js::GetProxyHandler(object);
    return handler == &objectHandler || handler == &classHandler ? objectOfOwnProxy(object) : nullptr;
}

inline ZtCore::LiveObject* Proxies::objectOfOwnProxy(JSObject* proxy)
{
    const JS::Value& data = js::GetProxyPrivate(proxy);
    if (data.isUndefined())
        return nullptr;
    if (js::GetProxyHandler(proxy) == &objectHandler)
        return &static_cast<ObjectWrapper*>(data.toPrivate())->getObject();
    return static_cast<ClassObject*>(data.toPrivate())->getFactory();
}

inline ZtCore::Ref<ZtCore::LiveObject> Proxies::requireValid(JSContext* context, ZtCore::LiveObject* object)
{
    if (!object || !object->isValid())
        throwError(context, ZtCore::kErrInvalidObject);
    return object;
}

inline ZtCore::Ref<ZtCore::LiveObject> Proxies::requireObject(JSContext* context, JSObject* object)
{
    return requireValid(context, object ? findObject(object) : nullptr);
}

inline ZtCore::Ref<ZtCore::LiveObject> Proxies::requireOwnProxyObject(JSContext* context, JSObject* proxy)
{
    return requireValid(context, objectOfOwnProxy(proxy));
}

inline ZtCore::Ref<ZtCore::LiveObject> Proxies::requireThis(JSContext* context, const JS::CallArgs& arguments)
{
    return requireObject(context, arguments.thisv().isObject() ? &arguments.thisv().toObject() : nullptr);
}

} // namespace ZtScript::SpiderMonkey
