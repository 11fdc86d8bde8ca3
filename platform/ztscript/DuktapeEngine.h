#pragma once

#include "ztscript/Engine.h"
#include "ztscript/NativeCallState.h"
#include "ztscript/ScopedValue.h"
#include "ztscript/binding/Classes.h"
#include "ztscript/binding/Errors.h"
#include "ztscript/binding/Functions.h"
#include "ztscript/binding/Proxies.h"
#include "ztscript/binding/Values.h"
#include "ztscript/duktape/ScriptHeap.h"
#include "ztscript/lifetime/Collector.h"

namespace ZtScript {

/// The engine over Duktape, which throws C++ exceptions of its own. Control changes sides in three places:
/// run() leads into Duktape, nativeEntry() back to the binding, and callNative() on to a live object. Neither
/// side ever sees the other's exceptions.
class DuktapeEngine final : public Engine, public NativeCallState {
public:
    /// The room on Duktape's stack that a step of the binding may count on.
    static constexpr duk_idx_t kWorkingSlots = 16;

    explicit DuktapeEngine(Options options);
    ~DuktapeEngine() override;

    bool isRunning() const override { return mDepth > 0; }
    int evaluate(const ZtCore::String& text, const ZtCore::String& fileName, const ZtCore::Variant& self,
        ZtCore::Variant& result, ZtCore::Error* error) override;
    int call(const ZtCore::Variant& function, const ZtCore::Variant& self, const ZtCore::Array& arguments,
        ZtCore::Variant& result, ZtCore::Error* error) override;
    int callMethod(const ZtCore::Variant& target, const ZtCore::String& name, const ZtCore::Array& arguments,
        ZtCore::Variant& result, ZtCore::Error* error) override;
    int getGlobal(const ZtCore::String& name, ZtCore::Variant& value) override;
    int setGlobal(const ZtCore::String& name, const ZtCore::Variant& value) override;
    int defineFunction(const ZtCore::String& name, NativeFunction function) override;
    void finishHandler() override { mCollector.collectIfDue(); }
    void collectGarbage() override { mCollector.collect(); }

    /// Runs `body(context)` in a protected call and returns its code, or that of what it throws. The stack is
    /// as it was afterwards.
    template <class Body>
    int run(ZtCore::Error* error, Body body);

    /// Runs `operation(error)`, which must not touch Duktape, and throws its failure in the script.
    template <class Operation>
    void callNative(Operation operation);

    ScriptHeap& getHeap() { return mHeap; }
    Collector& getCollector() { return mCollector; }
    Values& getValues() { return mValues; }
    Proxies& getProxies() { return mProxies; }
    Functions& getFunctions() { return mFunctions; }
    Classes& getClasses() { return mClasses; }

private:
    using Thunk = int (*)(duk_context*, void* body);

    void invalidateClass(const ZtCore::String& className) override { mClasses.remove(className); }

    void removeEngineGlobals(duk_context* context);
    static duk_ret_t noteThrow(DuktapeEngine& engine, duk_context* context);
    void pushOrGlobal(duk_context* context, const ZtCore::Variant& value);
    void callPushed(duk_context* context, const ZtCore::Array& arguments, ZtCore::Variant& result);
    int runProtected(ZtCore::Error* error, Thunk thunk, void* body);
    Thrown describeTop(duk_context* context);
    void report(const Thrown& thrown, ZtCore::Error* error) const;

    std::function<void(const Failure&)> mErrorHandler;
    int mDepth = 0;
    /// Where a value that is no `Error` was last thrown.
    Failure mLastThrow;

    ScriptHeap mHeap;
    Values mValues{*this};
    Proxies mProxies{*this};
    Classes mClasses{*this};
    Collector mCollector{*this};
    /// Goes before the collector, whose last collection then frees what the host's functions have captured.
    Functions mFunctions{*this};
};

/// Makes a Duktape function of a function of the binding. Each call is a safe point for a collection.
template <duk_ret_t (*function)(DuktapeEngine&, duk_context*)>
duk_ret_t nativeEntry(duk_context* context)
{
    DuktapeEngine& engine = ScriptHeap::of(context).getEngine();
    try {
        engine.getCollector().collectIfDue();
        return function(engine, context);
    } catch (const std::bad_alloc&) {
        throwError(context, ZtCore::kErrOutOfMemory);
    }
}

template <class Body>
int DuktapeEngine::run(ZtCore::Error* error, Body body)
{
    const Thunk thunk = [](duk_context* context, void* erased) -> int {
        return (*static_cast<Body*>(erased))(context);
    };
    return runProtected(error, thunk, &body);
}

template <class Operation>
void DuktapeEngine::callNative(Operation operation)
{
    NativeCallState::callNative(operation,
        [this](int code, const ZtCore::Error& error) { throwError(mHeap.getContext(), code, error); });
}

} // namespace ZtScript
