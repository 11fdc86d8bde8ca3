/*
 * Makes the proxies that stand for live objects and finds the way back from a proxy to its object.
 * install() has to run before get() or makeClassObject(), because it sets the context and get()
 * also needs the two prototypes; shutDown() lets go of those prototypes. The private value of a
 * proxy is an untyped pointer, and the proxy's handler tells whether it is an ObjectWrapper or a
 * ClassObject. The require functions all end in requireValid(), so an object that is missing or
 * invalid becomes an exception.
 */
#include "ztscript/spidermonkey/binding/Proxies.h"

#include "ztcore/objects/LiveCollection.h"
#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/ProxyHandler.h"

#include <js/Proxy.h>
#include <jsapi.h>

namespace ZtScript::SpiderMonkey {

using namespace ZtCore;

namespace {

template <auto conversion>
void convertThis(SpiderMonkeyEngine& engine, JSContext* context, const JS::CallArgs& arguments)
{
    // Throws when the function is called on something else, for example on the prototype itself,
    // which is a plain object and no proxy.
    const Ref<LiveObject> object = Proxies::requireThis(context, arguments);
    Variant result;
    engine.callNative([&](Error*) {
        result = std::invoke(conversion, *object);
        return kErrOK;
    });
    // The script value is made only after the native call has ended.
    engine.getValues().toValue(result, arguments.rval());
}

JSObject* makeProxy(
    JSContext* context, const js::BaseProxyHandler& handler, void* data, JS::HandleObject prototype)
{
    // The engine's collector neither traces nor frees a private pointer, so whatever it points to
    // must stay alive for as long as the proxy can reach it.
    const JS::RootedValue privateValue(context, JS::PrivateValue(data));
    return check(js::NewProxyObject(
        context, &handler, privateValue, prototype, js::ProxyOptions().setClass(&kProxyClass)));
}

} // namespace

Proxies::Proxies(SpiderMonkeyEngine& engine)
    : mEngine(engine)
{
}

void Proxies::install(JSContext* context)
{
    mContext = context;
    JS::RootedObject object(context, check(JS::GetRealmObjectPrototype(context)));
    mObjectPrototype.emplace(context, makePrototype(context, object));
    JS::RootedObject array(context, check(JS::GetRealmArrayPrototype(context)));
    // Collections inherit from Array.prototype, so scripts can use the likes of forEach() and
    // map() on them.
    mCollectionPrototype.emplace(context, makePrototype(context, array));
}

// Persistent roots must be gone before the engine's context is destroyed.
void Proxies::shutDown()
{
    mObjectPrototype.reset();
    mCollectionPrototype.reset();
}

JSObject* Proxies::makePrototype(JSContext* context, JS::HandleObject builtIn)
{
    JS::RootedObject prototype(context, check(JS_NewObjectWithGivenProto(context, nullptr, builtIn)));
    // Without attribute flags the functions are not enumerable, so a for-in loop over a live
    // object does not list them.
    check(JS_DefineFunction(
        context, prototype, "toString", nativeEntry<convertThis<&LiveObject::toString>>, 0, 0));
    check(JS_DefineFunction(
        context, prototype, "valueOf", nativeEntry<convertThis<&LiveObject::valueOf>>, 0, 0));
    return prototype;
}

JSObject* Proxies::get(LiveObject& object)
{
    ObjectWrapper* wrapper = ObjectWrapper::find(mEngine.getCollector(), object);
    // The classes are asked only when the object has no wrapper. A wrapper without a proxy falls
    // through and is used again below.
    if (JSObject* proxy = wrapper ? wrapper->getProxy() : mEngine.getClasses().findProxy(object))
        return proxy;
    if (!wrapper)
        wrapper = &mEngine.getCollector().addWrapper(object);

    // Array.isArray(), concat() and JSON ask the handler whether this is an array.
    const bool isCollection = object.as<LiveCollection>() != nullptr;
    JSObject* proxy = makeProxy(
        mContext, getObjectHandler(), wrapper, isCollection ? *mCollectionPrototype : *mObjectPrototype);
    // Later calls find the proxy here, which keeps two reads of one object equal under ===.
    wrapper->setProxy(proxy);
    return proxy;
}

JSObject* Proxies::makeClassObject(ClassObject& classObject, JS::HandleObject prototype)
{
    return makeProxy(mContext, getClassHandler(), &classObject, prototype);
}

bool Proxies::isProxyOfOurs(JSObject* object)
{
    // Only a proxy has a handler to ask for, so this test must come first.
    if (!js::IsProxy(object))
        return false;
    const js::BaseProxyHandler* handler = js::GetProxyHandler(object);
    return handler == &getObjectHandler() || handler == &getClassHandler();
}

ObjectWrapper* Proxies::findWrapper(JSObject* object)
{
    // A class object is refused too, because its private value is no ObjectWrapper.
    if (!js::IsProxy(object) || js::GetProxyHandler(object) != &getObjectHandler())
        return nullptr;
    const JS::Value& data = js::GetProxyPrivate(object);
    return data.isUndefined() ? nullptr : static_cast<ObjectWrapper*>(data.toPrivate());
}

LiveObject* Proxies::findObject(JSObject* object)
{
    return isProxyOfOurs(object) ? objectOfOwnProxy(object) : nullptr;
}

LiveObject* Proxies::objectOfOwnProxy(JSObject* proxy)
{
    // The caller must know that the proxy is one of ours; with another handler the casts below
    // would misread the pointer. Undefined marks a proxy that has lost its object.
    const JS::Value& data = js::GetProxyPrivate(proxy);
    if (data.isUndefined())
        return nullptr;
    if (js::GetProxyHandler(proxy) == &getObjectHandler())
        return &static_cast<ObjectWrapper*>(data.toPrivate())->getObject();
    return static_cast<ClassObject*>(data.toPrivate())->getFactory();
}

Ref<LiveObject> Proxies::requireObject(JSContext* context, JSObject* object)
{
    return requireValid(context, object ? findObject(object) : nullptr);
}

Ref<LiveObject> Proxies::requireOwnProxyObject(JSContext* context, JSObject* proxy)
{
    return requireValid(context, objectOfOwnProxy(proxy));
}

Ref<LiveObject> Proxies::requireValid(JSContext* context, LiveObject* object)
{
    if (!object || !object->isValid())
        throwError(context, kErrInvalidObject);
    return object;
}

Ref<LiveObject> Proxies::requireThis(JSContext* context, const JS::CallArgs& arguments)
{
    // A primitive `this` becomes null and so ends in the same exception as a foreign object.
    return requireObject(context, arguments.thisv().isObject() ? &arguments.thisv().toObject() : nullptr);
}

} // namespace ZtScript::SpiderMonkey
