/*
 * Carries out what scripts do to a live object through its proxy. Traps that take a key build an
 * Access, which throws unless the object is valid and sorts the key; getOwn(), put() and exists()
 * then act on the result. Entries, property values and changes go through callNative(), and script
 * values are made outside it. When the object itself lacks a name, get() and has() turn to the
 * proxy's prototype. Failures leave as exceptions, which the handler's guard takes.
 */
#include "ztscript/spidermonkey/binding/Traps.h"

#include "ztcore/objects/LiveCollection.h"
#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/Text.h"

#include <js/Proxy.h>
#include <jsapi.h>
#include <jsfriendapi.h>

namespace ZtScript::SpiderMonkey::Traps {

using namespace ZtCore;

namespace {

/// What a trap's key stands for: an entry of a collection, a name, or neither when it is a symbol.
struct Access {
    Access(SpiderMonkeyEngine& engine, JSContext* context, JS::HandleObject proxy, JS::HandleId key)
        : object(Proxies::requireOwnProxyObject(context, proxy))
    {
        // The engine hands a small index over as a number, which saves making a string of it.
        if (key.isInt() && (collection = object->as<LiveCollection>())) {
            index = static_cast<std::uint32_t>(key.toInt());
            // The name stays null on this path, so users of an Access must test the collection
            // before the name.
            return;
        }
        name = engine.getNames().of(context, key);
        // An index above 2147483647 does not fit a number key and arrives as a string, so
        // 3000000000 is recognised here. On an object that is no collection, the number stays an
        // ordinary member name.
        if (name && name->getIndex()) {
            index = *name->getIndex();
            collection = object->as<LiveCollection>();
        }
    }

    // A symbol has neither collection nor name, so it never exists on the object itself.
    bool exists() const { return collection ? index < collection->getLength() : name && findMember(); }

    // Needs a name. The known member lets a repeated lookup of the same name start from what was
    // learned before.
    Member findMember() const { return object->findMember(name->getText(), &name->getKnownMember()); }

    Ref<LiveObject> object;
    LiveCollection* collection = nullptr;
    std::uint32_t index = 0;
    Name* name = nullptr;
};

bool exists(SpiderMonkeyEngine& engine, const Access& access)
{
    bool found = false;
    engine.callNative([&](Error*) {
        found = access.exists();
        return kErrOK;
    });
    return found;
}

/// Gives the method's function; false when the member is no method.
bool getMethod(SpiderMonkeyEngine& engine, JSContext* context, const Access& access, const Member& member,
    JS::HandleId key, JS::MutableHandleValue value)
{
    if (member.kind != Member::Kind::Method)
        return false;
    Functions& functions = engine.getFunctions();
    // The name is set here, because getOwn() looks up a member only when there is one.
    value.setObject(*functions.getMethod(context, *access.name, key));
    functions.noteFoundMethod(*access.object, *access.name, member.id);
    return true;
}

/// Gives the value of an entry or a property, or the method's function; false when the object has no such
/// member.
bool getOwn(SpiderMonkeyEngine& engine, JSContext* context, const Access& access, JS::HandleId key,
    JS::MutableHandleValue value)
{
    // Finding a member changes nothing that the engine must hear of; the trap's guard takes any failure.
    const Member member = !access.collection && access.name ? access.findMember() : Member();
    // Methods are dealt with before callNative(), so merely reading one does not enter native
    // code.
    if (getMethod(engine, context, access, member, key, value))
        return true;
    Variant variant;
    engine.callNative([&](Error* error) -> int {
        if (access.collection) {
            // An index past the end leaves the variant undefined, which is taken below as having
            // no such entry.
            if (access.index < access.collection->getLength())
                variant = access.collection->getByIndex(access.index);
            return kErrOK;
        }
        if (member.kind != Member::Kind::Property)
            return kErrOK;
        const int code = access.object->get(member.id, variant, error);
        // All other codes, kErrOK included, pass through setError(). kErrUndefined counts as
        // success: the property exists and its value is undefined.
        if (code != kErrUndefined)
            return access.object->setError(code, member.id, error);
        variant = {};
        return kErrOK;
    });

    // An undefined entry counts as missing, so get() goes on to the prototype. An undefined
    // property does not: it returns true below and hides the prototype's member of that name.
    if (access.collection && variant.isUndefined())
        return false;
    if (access.collection || member.kind == Member::Kind::Property) {
        engine.getValues().toValue(variant, value);
        return true;
    }
    return false;
}

JSObject* prototypeOf(JS::HandleObject proxy)
{
    return js::GetStaticPrototype(proxy);
}

void put(SpiderMonkeyEngine& engine, const Access& access, const Variant& variant)
{
    engine.callNative([&](Error* error) -> int {
        if (access.collection)
            return access.collection->putByIndex(access.index, variant, error);
        // A symbol cannot be stored on a live object.
        if (!access.name)
            return kErrBadType;
        // No lookup comes first; the object itself decides what to do with a name that it does not
        // have.
        return access.object->putByName(
            access.name->getText(), variant, error, &access.name->getKnownMember());
    });
}

JS::PropertyKey makeKey(JSContext* context, const String& name)
{
    // Rooted because turning the string into a key may allocate, and so may start a collection.
    JS::RootedString string(context, check(newString(context, name)));
    JS::RootedId key(context);
    check(JS_StringToId(context, string, &key));
    return key;
}

} // namespace

void get(JSContext* context, JS::HandleObject proxy, JS::HandleValue receiver, JS::HandleId key,
    JS::MutableHandleValue value)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    const Access access(engine, context, proxy, key);
    if (getOwn(engine, context, access, key, value))
        return;
    JS::RootedObject prototype(context, prototypeOf(proxy));
    // Passing the original receiver makes getters on the prototype run with the proxy as `this`,
    // not the prototype.
    if (prototype)
        check(JS_ForwardGetPropertyTo(context, prototype, key, receiver, value));
    else
        value.setUndefined();
}

void set(JSContext* context, JS::HandleObject proxy, JS::HandleId key, JS::HandleValue value,
    JS::ObjectOpResult& result)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    const Access access(engine, context, proxy, key);
    // The value is converted before put() enters its native call.
    put(engine, access, engine.getValues().toPropertyValue(value));
    result.succeed();
}

bool has(JSContext* context, JS::HandleObject proxy, JS::HandleId key)
{
    if (hasOwn(context, proxy, key))
        return true;
    JS::RootedObject prototype(context, prototypeOf(proxy));
    bool found = false;
    // Without a prototype the check passes and found stays false. Otherwise a false return means
    // that the lookup itself failed, not that the name is missing.
    check(!prototype || JS_HasPropertyById(context, prototype, key, &found));
    return found;
}

bool hasOwn(JSContext* context, JS::HandleObject proxy, JS::HandleId key)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    return exists(engine, Access(engine, context, proxy, key));
}

void deleteProperty(JSContext* context, JS::HandleObject proxy, JS::HandleId key, JS::ObjectOpResult& result)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    const Access access(engine, context, proxy, key);
    bool isGone = false;
    engine.callNative([&](Error*) {
        // Deleting what does not exist succeeds, as in plain script objects, while an existing
        // entry of a collection cannot be deleted. With a length of 3, deleting index 7 succeeds
        // and deleting index 1 fails.
        isGone =
            !access.exists() || (!access.collection && access.object->deleteProperty(access.name->getText()));
        return kErrOK;
    });
    if (isGone)
        result.succeed();
    else
        result.failCantDelete();
}

void ownKeys(JSContext* context, JS::HandleObject proxy, JS::MutableHandleIdVector keys)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    const Ref<LiveObject> object = Proxies::requireOwnProxyObject(context, proxy);
    std::size_t length = 0;
    std::vector<String> names;
    // Names are gathered first and turned into keys after the native call, since making keys can
    // allocate in the engine and throw.
    engine.callNative([&](Error*) {
        auto* collection = object->as<LiveCollection>();
        length = collection ? collection->getLength() : 0;
        for (String& name : object->enumerate()) {
            // Left out because getOwnPropertyDescriptor() reports each member as enumerable, so a
            // for-in loop over a collection would list it. It can still be read by name.
            if (!collection || name != "length")
                names.push_back(std::move(name));
        }
        return kErrOK;
    });

    // Indices come before names, the order that scripts expect: a collection of length 2 with a
    // member "title" gives 0, 1, title.
    for (std::size_t index = 0; index < length; ++index) {
        JS::RootedId key(context);
        check(JS_IndexToId(context, static_cast<std::uint32_t>(index), &key));
        check(keys.append(key));
    }
    for (const String& name : names)
        check(keys.append(makeKey(context, name)));
}

void getOwnPropertyDescriptor(JSContext* context, JS::HandleObject proxy, JS::HandleId key,
    JS::MutableHandle<mozilla::Maybe<JS::PropertyDescriptor>> descriptor)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    const Access access(engine, context, proxy, key);
    JS::RootedValue value(context);
    // Only the object's own members count here; the prototype is not asked. A method is described
    // with its function as the value.
    if (!exists(engine, access) || !getOwn(engine, context, access, key, &value)) {
        descriptor.set(mozilla::Nothing());
        return;
    }
    using Attribute = JS::PropertyAttribute;
    // The attributes are the same for every member, so a refusal by the object shows only when a
    // script tries to write or delete.
    descriptor.set(mozilla::Some(JS::PropertyDescriptor::Data(
        value, {Attribute::Configurable, Attribute::Enumerable, Attribute::Writable})));
}

void defineProperty(JSContext* context, JS::HandleObject proxy, JS::HandleId key,
    JS::Handle<JS::PropertyDescriptor> descriptor, JS::ObjectOpResult& result)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    const Access access(engine, context, proxy, key);
    // A live object stores values, so a getter or setter from a script has no place in it.
    if (descriptor.isAccessorDescriptor())
        throwError(context, kErrBadType);
    JS::RootedValue value(context, descriptor.hasValue() ? descriptor.value() : JS::UndefinedValue());
    // Only the value is passed on; the descriptor's attributes have no effect.
    put(engine, access, engine.getValues().toVariant(value));
    result.succeed();
}

void construct(JSContext* context, JS::HandleObject proxy, const JS::CallArgs& arguments)
{
    SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
    engine.getClasses().construct(context, proxy, arguments);
}

// Does not ask whether the object is still valid, so an invalid collection still counts as one.
bool isCollection(JSObject* proxy)
{
    LiveObject* object = Proxies::findObject(proxy);
    return object && object->as<LiveCollection>();
}

} // namespace ZtScript::SpiderMonkey::Traps
