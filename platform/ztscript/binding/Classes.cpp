/*
 * Gives scripts a global constructor for each registered factory. install() adds those that exist
 * and then listens to the registry, whose messages lead through notify() to remove() and add(). A
 * script's `new` ends in construct(), which clones the factory behind the called proxy, and
 * `instanceof` ends in hasInstance(). mClasses ties each class name to its factory and proxy.
 */
#include "ztscript/binding/Classes.h"

#include "ztscript/DuktapeEngine.h"
#include "ztscript/duktape/Properties.h"
#include "ztscript/duktape/Text.h"

namespace ZtScript {

using namespace ZtCore;

namespace {

duk_ret_t construct(DuktapeEngine& engine, duk_context* context)
{
    // Converted before callNative(), whose operation must not touch the engine.
    const Array arguments = engine.getValues().getArguments();
    duk_push_current_function(context);
    const Ref<LiveObject> factory = Proxies::requireObject(context, -1);
    Ref<LiveObject> instance;
    // Does not return when cloning or initialize() fails, so a half-made instance never reaches
    // the script.
    engine.callNative([&](Error* error) {
        const int code = factory->clone(instance);
        if (code == kErrOK)
            return instance->initialize(arguments, error);
        error->push(code, factory->getClassName());
        return code;
    });
    engine.getValues().push(instance);
    return 1;
}

duk_ret_t hasInstance(DuktapeEngine&, duk_context* context)
{
    duk_push_this(context);
    const Ref<LiveObject> factory = Proxies::requireObject(context, -1);
    const Wrapper* instance = Attachment::of<Wrapper>(duk_get_heapptr(context, 0));
    // Compares names, not factories, so instances made before a factory was replaced under the
    // same name still match. A value without a wrapper gives false.
    duk_push_boolean(context, instance && instance->getObject().getClassName() == factory->getClassName());
    return 1;
}

} // namespace

Classes::Classes(DuktapeEngine& engine)
    : mEngine(engine)
{
}

void Classes::install(duk_context* context)
{
    duk_push_bare_object(context);
    mProxies = mEngine.getHeap().keepTop();
    Proxies::pushPrototype(context, "Function");
    defineMethod(context, DUK_WELLKNOWN_SYMBOL("Symbol.hasInstance"), nativeEntry<hasInstance>, 1);
    mPrototype = mEngine.getHeap().keepTop();

    // Must follow the two keepTop() calls above, since add() uses both mProxies and mPrototype.
    for (LiveObject* factory : LiveObject::getFactories())
        add(*factory);
    LiveObject::getFactoryBroadcaster().addListener(*this);
}

bool Classes::notify(Message& message)
{
    const auto& className = *static_cast<const String*>(static_cast<DataMessage&>(message).getData());
    // One path serves every change: for a new class the removal finds nothing, for a replaced one
    // it clears the old entry, which try_emplace() in add() would otherwise keep, and for one that
    // is gone no factory is found to add.
    remove(className);
    if (LiveObject* factory = LiveObject::getFactory(className))
        add(*factory);
    return false;
}

void Classes::add(LiveObject& factory)
{
    Error unreported;
    mEngine.run(&unreported, [&](duk_context* context) {
        const String className = factory.getClassName();
        duk_push_c_function(context, nativeEntry<construct>, DUK_VARARGS);
        const HeapValue target = duk_get_heapptr(context, -1);
        const HeapValue proxy = mEngine.getProxies().replaceTargetWithProxy(mPrototype);
        mClasses.try_emplace(className, factory, proxy, target);

        duk_push_heapptr(context, mProxies);
        duk_push_global_object(context);
        // The holders are fixed indexes, worked out before anything else is pushed: with the two
        // objects at 3 and 4 they are 3 and 4. duk_def_prop() pops the key and the value, so both
        // stay right in the second round.
        for (const duk_idx_t holder : {duk_get_top_index(context) - 1, duk_get_top_index(context)}) {
            pushText(context, className);
            duk_push_heapptr(context, proxy);
            duk_def_prop(context, holder, kBuiltIn);
        }
        return kErrOK;
    });
}

void Classes::remove(const String& className)
{
    // The extracted entry lives until the function returns. findProxy() no longer sees it, and its
    // destructor then detaches a proxy that a script may still hold.
    const auto removed = mClasses.extract(className);
    if (!removed)
        return;
    Error unreported;
    mEngine.run(&unreported, [&](duk_context* context) {
        duk_push_heapptr(context, mProxies);
        duk_push_global_object(context);
        for (const duk_idx_t holder : {duk_get_top_index(context) - 1, duk_get_top_index(context)}) {
            pushText(context, className);
            duk_del_prop(context, holder);
        }
        return kErrOK;
    });
}

HeapValue Classes::findProxy(const LiveObject& object) const
{
    const auto found = mClasses.find(object.getClassName());
    // An instance has the class name of its factory, so the address must match too. A factory that
    // has been destroyed reads as null and matches nothing.
    return found != mClasses.end() && found->second.getFactory() == &object ? found->second.getProxy()
                                                                            : nullptr;
}

} // namespace ZtScript
