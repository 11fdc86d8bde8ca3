/*
 * Gives scripts one proxy for each live object and finds the object again from a script value.
 * install() prepares the shared handler and the two prototypes, so it must run before push().
 * push() looks for an existing proxy first, and otherwise builds an empty target and wraps it. The
 * traps and the value conversions come back through findObject() and requireObject().
 */
#include "ztscript/binding/Proxies.h"

#include "ztcore/objects/LiveCollection.h"
#include "ztscript/DuktapeEngine.h"
#include "ztscript/binding/Traps.h"
#include "ztscript/duktape/Properties.h"

namespace ZtScript {

using namespace ZtCore;

namespace {

template <auto conversion>
duk_ret_t convertThis(DuktapeEngine& engine, duk_context* context)
{
    duk_push_this(context);
    const Ref<LiveObject> object = Proxies::requireObject(context, -1);
    Variant result;
    engine.callNative([&](Error*) {
        result = std::invoke(conversion, *object);
        return kErrOK;
    });
    engine.getValues().push(result);
    return 1;
}

} // namespace

Proxies::Proxies(DuktapeEngine& engine)
    : mEngine(engine)
{
}

void Proxies::install(duk_context* context)
{
    mContext = context;
    pushProxyHandler(context);
    mHandler = mEngine.getHeap().keepTop();
    pushPrototype(context, "Object");
    mObjectPrototype = mEngine.getHeap().keepTop();
    pushPrototype(context, "Array");
    mCollectionPrototype = mEngine.getHeap().keepTop();
    extendHasOwnProperty(context);
}

// Leaves the new object on the stack, where keepTop() takes it. Its toString and valueOf work on
// `this`, which must be a live object's proxy or target.
void Proxies::pushPrototype(duk_context* context, const char* builtInClass)
{
    const duk_idx_t prototype = duk_push_object(context);
    duk_get_global_string(context, builtInClass);
    duk_get_prop_string(context, -1, "prototype");
    duk_set_prototype(context, prototype);
    duk_pop(context);
    defineMethod(context, "toString", nativeEntry<convertThis<&LiveObject::toString>>, 0);
    defineMethod(context, "valueOf", nativeEntry<convertThis<&LiveObject::valueOf>>, 0);
}

void Proxies::push(LiveObject& object)
{
    Wrapper* wrapper = Wrapper::find(mEngine.getCollector(), object);
    if (const HeapValue proxy = wrapper ? wrapper->getProxy() : mEngine.getClasses().findProxy(object)) {
        duk_push_heapptr(mContext, proxy);
        return;
    }
    // A wrapper can exist without a proxy; it is then reused and given a new one.
    if (!wrapper)
        wrapper = &mEngine.getCollector().addWrapper(object);

    // Array.isArray(), concat() and JSON look at the target to tell an array.
    const bool isCollection = object.as<LiveCollection>() != nullptr;
    const duk_idx_t index = isCollection ? duk_push_bare_array(mContext) : duk_push_bare_object(mContext);
    // The target's address must be read now, because the proxy takes its place on the stack.
    const HeapValue target = duk_get_heapptr(mContext, index);
    wrapper->setProxy(replaceTargetWithProxy(isCollection ? mCollectionPrototype : mObjectPrototype), target);
}

HeapValue Proxies::replaceTargetWithProxy(HeapValue prototype)
{
    // The prototype goes on the target before the handler is pushed, since duk_push_proxy()
    // consumes target and handler as the top two values.
    duk_push_heapptr(mContext, prototype);
    duk_set_prototype(mContext, -2);
    duk_push_heapptr(mContext, mHandler);
    return duk_get_heapptr(mContext, duk_push_proxy(mContext, 0));
}

LiveObject* Proxies::findObject(HeapValue value)
{
    if (const Wrapper* wrapper = Attachment::of<Wrapper>(value))
        return &wrapper->getObject();
    // A class object stands for its factory, which may be null.
    const ClassObject* classObject = Attachment::of<ClassObject>(value);
    return classObject ? classObject->getFactory() : nullptr;
}

Ref<LiveObject> Proxies::requireObject(duk_context* context, duk_idx_t index)
{
    LiveObject* object = findObject(duk_get_heapptr(context, index));
    if (!object || !object->isValid())
        throwError(context, kErrInvalidObject);
    return object;
}

} // namespace ZtScript
