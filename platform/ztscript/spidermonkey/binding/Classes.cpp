/*
 * Gives scripts a global for each registered factory, by which they construct instances and test
 * objects with `instanceof`. `install` makes the prototype that the class objects share before it
 * adds the existing factories and starts to listen. From then on, a message about a class name
 * drops the old entry and adds the current factory, if there is one.
 */
#include "ztscript/spidermonkey/binding/Classes.h"

#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/Text.h"
#include "ztscript/spidermonkey/lifetime/ObjectWrapper.h"

#include <js/Proxy.h>
#include <js/Symbol.h>
#include <jsapi.h>

namespace ZtScript::SpiderMonkey {

using namespace ZtCore;

namespace {

// Here `this` is the class object to the right of `instanceof`. Class names must be equal, so an
// instance of a derived class with its own name gives false, as do primitives and objects without
// a wrapper.
void hasInstance(SpiderMonkeyEngine&, JSContext* context, const JS::CallArgs& arguments)
{
    const Ref<LiveObject> factory = Proxies::requireThis(context, arguments);
    const JS::Value candidate = arguments.get(0);
    const ObjectWrapper* instance =
        candidate.isObject() ? Proxies::findWrapper(&candidate.toObject()) : nullptr;
    arguments.rval().setBoolean(instance && instance->getObject().getClassName() == factory->getClassName());
}

void defineGlobal(JSContext* context, const String& name, JS::HandleValue value)
{
    JS::RootedObject global(context, JS::CurrentGlobalOrNull(context));
    const std::u16string_view units = name.view();
    // Attributes of 0 leave the property configurable, which lets `remove` delete it later.
    check(JS_DefineUCProperty(context, global, units.data(), units.size(), value, 0));
}

} // namespace

void ClassObject::forgetProxy()
{
    // Scripts may still hold the proxy after its root is gone, so its private value has to be
    // cleared while the pointer is at hand.
    if (JSObject* proxy = getProxy())
        js::SetProxyPrivate(proxy, JS::UndefinedValue());
    mProxy.reset();
}

Classes::Classes(SpiderMonkeyEngine& engine)
    : mEngine(engine)
{
}

Classes::~Classes()
{
    if (mIsFollowing)
        LiveObject::getFactoryBroadcaster().removeListener(*this);
}

void Classes::install(JSContext* context)
{
    JS::RootedObject function(context, check(JS::GetRealmFunctionPrototype(context)));
    JS::RootedObject prototype(context, Proxies::makePrototype(context, function));
    JS::RootedId key(context, JS::GetWellKnownSymbolKey(context, JS::SymbolCode::hasInstance));
    check(JS_DefineFunctionById(context, prototype, key, nativeEntry<hasInstance>, 1, 0));
    mPrototype.emplace(context, prototype);

    for (LiveObject* factory : LiveObject::getFactories())
        add(*factory);
    LiveObject::getFactoryBroadcaster().addListener(*this);
    mIsFollowing = true;
}

void Classes::shutDown()
{
    for (auto& [name, classObject] : mClasses)
        classObject.forgetProxy();
    // Without a prototype `add` returns at once, so a notification that still arrives makes no new
    // proxy.
    mPrototype.reset();
}

bool Classes::notify(Message& message)
{
    const auto& className = *static_cast<const String*>(static_cast<DataMessage&>(message).getData());
    // Removal comes first because `try_emplace` in `add` would leave an existing entry alone, with
    // its reference to the old factory.
    remove(className);
    if (LiveObject* factory = LiveObject::getFactory(className))
        add(*factory);
    return false;
}

void Classes::add(LiveObject& factory)
{
    if (!mPrototype)
        return;
    Error unreported;
    mEngine.run(&unreported, [&](JSContext* context) {
        const String className = factory.getClassName();
        ClassObject& classObject = mClasses.try_emplace(className, factory).first->second;
        JS::RootedObject prototype(context, *mPrototype);
        classObject.setProxy(context, mEngine.getProxies().makeClassObject(classObject, prototype));
        JS::RootedValue proxy(context, JS::ObjectValue(*classObject.getProxy()));
        defineGlobal(context, className, proxy);
        return kErrOK;
    });
}

void Classes::remove(const String& className)
{
    // The extracted node holds the entry until the function returns, so the proxy is cut off after
    // the global is deleted. An unknown name ends here, which spares a global that a script made
    // under that name.
    const auto removed = mClasses.extract(className);
    if (!removed)
        return;
    Error unreported;
    mEngine.run(&unreported, [&](JSContext* context) {
        JS::RootedObject global(context, JS::CurrentGlobalOrNull(context));
        const std::u16string_view units = className.view();
        JS::ObjectOpResult ignored;
        check(JS_DeleteUCProperty(context, global, units.data(), units.size(), ignored));
        return kErrOK;
    });
}

// The name alone does not decide: a clone of the factory finds the same entry, but its address
// differs, so the result is null.
JSObject* Classes::findProxy(const LiveObject& object) const
{
    const auto found = mClasses.find(object.getClassName());
    return found != mClasses.end() && found->second.getFactory() == &object ? found->second.getProxy()
                                                                            : nullptr;
}

void Classes::construct(JSContext* context, JS::HandleObject classObject, const JS::CallArgs& arguments)
{
    Array variants;
    mEngine.getValues().appendArguments(arguments, variants);
    const Ref<LiveObject> factory = Proxies::requireObject(context, classObject);
    Ref<LiveObject> instance;
    // The arguments are converted before this and the result after it, because the operation must
    // not touch the engine.
    mEngine.callNative([&](Error* error) {
        const int code = factory->clone(instance);
        if (code == kErrOK)
            return instance->initialize(variants, error);
        error->push(code, factory->getClassName());
        return code;
    });
    mEngine.getValues().toValue(instance, arguments.rval());
}

} // namespace ZtScript::SpiderMonkey
