// The engine's library has no type information, so this file, which derives from one of its classes, is
// compiled without it. It only forwards to the traps.

#include "ztscript/spidermonkey/binding/ProxyHandler.h"

#include "ztscript/spidermonkey/Failures.h"
#include "ztscript/spidermonkey/binding/Traps.h"

#include <js/Proxy.h>
#include <jsfriendapi.h>

namespace ZtScript::SpiderMonkey {

namespace {

// Passes the engine's traps on to functions that report failure by throwing. guard() stands
// between the two, since the engine expects a bool, where false means that the operation failed.
// The handler keeps nothing about a single proxy, so one constant serves many of them.
class ProxyHandler final : public js::BaseProxyHandler {
public:
    // The base class keeps its default of having no prototype handling, so the engine leaves
    // inherited names to the get and has traps. Being constexpr lets the two handlers below exist
    // before any dynamic initialization.
    explicit constexpr ProxyHandler(bool isClass)
        : js::BaseProxyHandler(&kFamily)
        , mIsClass(isClass)
    {
    }

    bool getOwnPropertyDescriptor(JSContext* context, JS::HandleObject proxy, JS::HandleId key,
        JS::MutableHandle<mozilla::Maybe<JS::PropertyDescriptor>> descriptor) const override
    {
        return guard(context, [&] { Traps::getOwnPropertyDescriptor(context, proxy, key, descriptor); });
    }

    bool defineProperty(JSContext* context, JS::HandleObject proxy, JS::HandleId key,
        JS::Handle<JS::PropertyDescriptor> descriptor, JS::ObjectOpResult& result) const override
    {
        return guard(context, [&] { Traps::defineProperty(context, proxy, key, descriptor, result); });
    }

    bool ownPropertyKeys(
        JSContext* context, JS::HandleObject proxy, JS::MutableHandleIdVector keys) const override
    {
        return guard(context, [&] { Traps::ownKeys(context, proxy, keys); });
    }

    bool delete_(JSContext* context, JS::HandleObject proxy, JS::HandleId key,
        JS::ObjectOpResult& result) const override
    {
        return guard(context, [&] { Traps::deleteProperty(context, proxy, key, result); });
    }

    bool getPrototypeIfOrdinary(JSContext*, JS::HandleObject proxy, bool* isOrdinary,
        JS::MutableHandleObject prototype) const override
    {
        *isOrdinary = true;
        // This is the prototype that was given when the proxy was made. Calling it ordinary lets
        // the engine read it without a further trap.
        prototype.set(js::GetStaticPrototype(proxy));
        return true;
    }

    bool preventExtensions(JSContext*, JS::HandleObject, JS::ObjectOpResult& result) const override
    {
        // The refusal is recorded in the result and is not an exception by itself:
        // Object.preventExtensions() throws on it, while Reflect.preventExtensions() returns
        // false.
        return result.failCantPreventExtensions();
    }

    bool isExtensible(JSContext*, JS::HandleObject, bool* extensible) const override
    {
        *extensible = true;
        // Must agree with preventExtensions() above, which never succeeds.
        return true;
    }

    bool has(JSContext* context, JS::HandleObject proxy, JS::HandleId key, bool* found) const override
    {
        return guard(context, [&] { *found = Traps::has(context, proxy, key); });
    }

    bool hasOwn(JSContext* context, JS::HandleObject proxy, JS::HandleId key, bool* found) const override
    {
        return guard(context, [&] { *found = Traps::hasOwn(context, proxy, key); });
    }

    bool get(JSContext* context, JS::HandleObject proxy, JS::HandleValue receiver, JS::HandleId key,
        JS::MutableHandleValue value) const override
    {
        // The receiver goes along so that a getter on the prototype sees the object that the
        // script started from.
        return guard(context, [&] { Traps::get(context, proxy, receiver, key, value); });
    }

    // The receiver is not used, so a write through an object that inherits from the proxy reaches
    // the live object.
    bool set(JSContext* context, JS::HandleObject proxy, JS::HandleId key, JS::HandleValue value,
        JS::HandleValue, JS::ObjectOpResult& result) const override
    {
        return guard(context, [&] { Traps::set(context, proxy, key, value, result); });
    }

    bool call(JSContext* context, JS::HandleObject proxy, const JS::CallArgs& arguments) const override
    {
        // Calling a class object without `new` does the same as constructing it.
        return guard(context, [&] { Traps::construct(context, proxy, arguments); });
    }

    bool construct(JSContext* context, JS::HandleObject proxy, const JS::CallArgs& arguments) const override
    {
        return guard(context, [&] { Traps::construct(context, proxy, arguments); });
    }

    // Runs without guard(), as isCollection() answers false for a proxy that has lost its object
    // instead of throwing.
    bool isArray(JSContext*, JS::HandleObject proxy, JS::IsArrayAnswer* answer) const override
    {
        *answer = Traps::isCollection(proxy) ? JS::IsArrayAnswer::Array : JS::IsArrayAnswer::NotArray;
        return true;
    }

    // Decided by the handler, so typeof gives "function" for class objects and "object" for the
    // others.
    bool isCallable(JSObject*) const override { return mIsClass; }
    bool isConstructor(JSObject*) const override { return mIsClass; }

private:
    // Only the address counts, as the mark of this family of handlers; the value is not read.
    static const char kFamily;

    bool mIsClass;
};

const char ProxyHandler::kFamily = 0;

// Proxies are told apart by the addresses of these two, so there must be just one of each.
constexpr ProxyHandler kObjectHandler(false);
constexpr ProxyHandler kClassHandler(true);

} // namespace

// One reserved slot makes index 0, kImageSlot, usable; a further slot needs a higher count here.
const JSClass kProxyClass = PROXY_CLASS_DEF("LiveObject", JSCLASS_HAS_RESERVED_SLOTS(1));

const js::BaseProxyHandler& objectHandler = kObjectHandler;
const js::BaseProxyHandler& classHandler = kClassHandler;

} // namespace ZtScript::SpiderMonkey
