/*
 * Carries calls from the host into Duktape and brings results and failures back. A call enters
 * through runProtected(), which checks room and nesting, opens a protected call and turns whatever
 * is thrown into a code and a report. Inside it, a body pushes its operands on Duktape's stack and
 * may leave by a throw at any step, because the protected call restores the stack. Calls on
 * another engine's objects are handed to that engine before any of this.
 */
#include "ztscript/DuktapeEngine.h"

#include "ztscript/duktape/Properties.h"
#include "ztscript/duktape/Text.h"

namespace ZtScript {

using namespace ZtCore;

namespace {

/// How often scripts and native code may call each other in turn. It is reached before Duktape's own limits,
/// so that there is still room to describe the failure.
constexpr int kDeepestReentry = 128;

/// Calls `body()` protected and leaves one value on the stack, which is the thrown one when this gives false.
template <class Body>
bool protect(duk_context* context, Body body)
{
    // Duktape takes a plain function pointer, so the lambda captures nothing and `body` travels as
    // the untyped argument. Only std::bad_alloc is caught: what Duktape throws to unwind must pass
    // through.
    const auto thunk = [](duk_context* inner, void* erased) -> duk_ret_t {
        try {
            (*static_cast<Body*>(erased))();
        } catch (const std::bad_alloc&) {
            throwError(inner, kErrOutOfMemory);
        }
        // One result is asked for and none returned, so Duktape fills the slot with undefined. The
        // caller thus pops exactly one value, whether the call succeeded or not.
        return 0;
    };
    return duk_safe_call(context, thunk, &body, 0, 1) == DUK_EXEC_SUCCESS;
}

int refuse(int code, const Variant& argument, Error* error)
{
    if (error)
        error->push(code, argument);
    return code;
}

} // namespace

std::unique_ptr<Engine> Engine::create(Options options)
{
    return std::make_unique<DuktapeEngine>(std::move(options));
}

DuktapeEngine::DuktapeEngine(Options options)
    : Engine(options.name)
    , mErrorHandler(std::move(options.errorHandler))
    , mHeap(*this, options.timeBudget)
{
    duk_context* context = mHeap.getContext();
    const bool installed = protect(context, [&] {
        mCollector.install(context);
        mValues.install(context);
        mProxies.install(context);
        removeEngineGlobals(context);
        if (!options.sandboxed)
            mClasses.install(context);
    });
    duk_pop(context);
    if (!installed) {
        // The destructor does not run when a constructor throws, so the heap is ended here, while
        // the other members still exist.
        mHeap.destroy();
        throw std::bad_alloc();
    }
}

DuktapeEngine::~DuktapeEngine()
{
    // Receivers hear of the shutdown while the heap still exists. The heap is then ended by hand
    // because it is declared before the binding's members and would otherwise outlive them.
    broadcast(kMsgEngineShutdown);
    mHeap.destroy();
}

void DuktapeEngine::removeEngineGlobals(duk_context* context)
{
    duk_push_global_object(context);
    duk_get_prop_string(context, -1, "Duktape");
    // The hook has to be set before the global name goes. Duktape keeps the object itself and
    // still calls errThrow on it for each throw.
    defineMethod(context, "errThrow", nativeEntry<noteThrow>, 1);
    duk_pop(context);
    // Through these, scripts could reach finalizers, coroutines and hidden properties.
    duk_del_prop_string(context, -1, "Duktape");
    duk_del_prop_string(context, -1, "CBOR");
    duk_pop(context);
}

duk_ret_t DuktapeEngine::noteThrow(DuktapeEngine& engine, duk_context* context)
{
    // An `Error` is left out because only other values need mLastThrow for their position. The
    // thrown value is returned unchanged, since Duktape throws whatever the hook gives back.
    if (!duk_is_error(context, 0))
        engine.mLastThrow = getRunningPosition(context);
    return 1;
}

int DuktapeEngine::evaluate(
    const String& text, const String& fileName, const Variant& self, Variant& result, Error* error)
{
    return run(error, [&](duk_context* context) {
        pushText(context, text);
        pushText(context, fileName);
        // Replaces the text and the file name with a compiled function. The flag lets the text
        // begin with a "#!" line.
        duk_compile(context, DUK_COMPILE_SHEBANG);
        pushOrGlobal(context, self);
        callPushed(context, {}, result);
        return kErrOK;
    });
}

int DuktapeEngine::call(
    const Variant& function, const Variant& self, const Array& arguments, Variant& result, Error* error)
{
    // A value that is no script object goes on to the test for a callable below, which refuses it.
    if (ScriptObject* foreign = function.getScriptObject(); foreign && foreign->getEngine() != this)
        return foreign->call(self, arguments, result, error);
    return run(error, [&](duk_context* context) -> int {
        mValues.push(function);
        if (!duk_is_callable(context, -1))
            return refuse(kErrNotCallable, {}, error);
        mValues.push(self);
        callPushed(context, arguments, result);
        return kErrOK;
    });
}

int DuktapeEngine::callMethod(
    const Variant& target, const String& name, const Array& arguments, Variant& result, Error* error)
{
    if (Engine* owner = target.getOrvaneEngine(); owner && owner != this)
        return owner->callMethod(target, name, arguments, result, error);
    return run(error, [&](duk_context* context) -> int {
        pushOrGlobal(context, target);
        // An undefined target has become the global object by now; a primitive such as a text is
        // refused here.
        if (!duk_is_object(context, -1))
            return refuse(kErrNoSuchMethod, name, error);
        pushText(context, name);
        duk_get_prop(context, -2);
        if (!duk_is_callable(context, -1))
            return refuse(kErrNoSuchMethod, name, error);
        // The lookup leaves the target below the method, but callPushed() wants the function first
        // and its `this` above it.
        duk_swap_top(context, -2);
        callPushed(context, arguments, result);
        return kErrOK;
    });
}

int DuktapeEngine::getGlobal(const String& name, Variant& value)
{
    return run(nullptr, [&](duk_context* context) {
        duk_push_global_object(context);
        pushText(context, name);
        duk_get_prop(context, -2);
        // A global that does not exist reads as undefined and still gives kErrOK.
        value = mValues.toVariant(-1);
        return kErrOK;
    });
}

int DuktapeEngine::setGlobal(const String& name, const Variant& value)
{
    return run(nullptr, [&](duk_context* context) {
        duk_push_global_object(context);
        pushText(context, name);
        mValues.push(value);
        duk_put_prop(context, -3);
        return kErrOK;
    });
}

int DuktapeEngine::defineFunction(const String& name, NativeFunction function)
{
    return run(nullptr, [&](duk_context* context) {
        duk_push_global_object(context);
        pushText(context, name);
        mFunctions.pushHostFunction(context, std::move(function));
        // Defines the property rather than assigning it, so no setter runs, and the flag lets it
        // replace one that is not configurable.
        duk_def_prop(context, -3, kBuiltIn | DUK_DEFPROP_FORCE);
        return kErrOK;
    });
}

void DuktapeEngine::pushOrGlobal(duk_context* context, const Variant& value)
{
    if (value.isUndefined())
        duk_push_global_object(context);
    else
        mValues.push(value);
}

// Expects the function and then its `this` on top of the stack.
void DuktapeEngine::callPushed(duk_context* context, const Array& arguments, Variant& result)
{
    const auto count = static_cast<duk_idx_t>(arguments.length());
    // The room is claimed before the first push, as the number of arguments is up to the caller.
    // The extra slots are for converting them.
    duk_require_stack(context, count + kWorkingSlots);
    for (const Variant& argument : arguments)
        mValues.push(argument);
    duk_call_method(context, count);
    result = mValues.toVariant(-1);
}

int DuktapeEngine::runProtected(Error* error, Thunk thunk, void* body)
{
    // There is no context once the heap has been destroyed.
    duk_context* context = mHeap.getContext();
    if (!context)
        return refuse(kErrInvalidObject, {}, error);
    // Reports a lack of room by its result; a throwing check would have no protected call around
    // it yet.
    if (!duk_check_stack(context, kWorkingSlots))
        return refuse(kErrTooDeep, {}, error);
    // Refused before anything runs, so that a script waiting in a native call hears of it there.
    if (Error* waiting = error ? error : getDeferredError(); waiting && mDepth >= kDeepestReentry)
        return refuse(kErrTooDeep, {}, waiting);

    const Activation activation(*this);
    const ScopedValue depth(mDepth, mDepth + 1);
    const Watchdog::Run budget(mHeap.getWatchdog());
    int code = kErrOK;
    const bool returned = protect(context, [&] {
        // Reached at the limit only when nobody waits for an error. With mDepth at 128 it is now
        // 129, and the throw takes the usual way to the error handler.
        if (mDepth > kDeepestReentry)
            throwError(context, kErrTooDeep);
        code = thunk(context, body);
    });
    if (returned) {
        // `code` may still be a failure here: a body that refuses returns normally, without a
        // throw.
        duk_pop(context);
        return code;
    }
    const Thrown thrown = describeTop(context);
    duk_pop(context);
    report(thrown, error);
    return thrown.code;
}

Thrown DuktapeEngine::describeTop(duk_context* context)
{
    Watchdog& watchdog = mHeap.getWatchdog();
    // Read before the new budget begins, as it concerns the run that has just ended.
    const bool wasOutOfTime = watchdog.isOutOfTime();
    // Describing may run script code, which gets a budget of its own.
    const Watchdog::Pause pause(watchdog);
    const Watchdog::Run budget(watchdog);
    const auto loan = watchdog.lendStack();

    Thrown thrown;
    if (!duk_is_error(context, -1))
        thrown.failure = mLastThrow;
    // Stands if describing the value fails as well, for the result of protect() is ignored.
    thrown.failure.message = "Uncaught exception";
    protect(context, [&] {
        // Works on a copy, so the thrown value stays on the stack for the caller to pop.
        duk_dup_top(context);
        describeThrown(context, thrown);
    });
    duk_pop(context);
    if (wasOutOfTime)
        thrown.argument = thrown.failure.message = "The script ran for too long";
    return thrown;
}

void DuktapeEngine::report(const Thrown& thrown, Error* error) const
{
    // A caller that passes an Error gets the failure there, and the handler is not called. With
    // neither, only the returned code tells of it.
    if (error) {
        error->push(thrown.code, thrown.argument);
        error->setPosition({.line = thrown.failure.line, .source = thrown.failure.file});
    } else if (mErrorHandler) {
        mErrorHandler(thrown.failure);
    }
}

} // namespace ZtScript
