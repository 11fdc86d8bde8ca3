#pragma once

#include "ztscript/Engine.h"
#include "ztscript/NativeCallState.h"
#include "ztscript/ScopedValue.h"
#include "ztscript/spidermonkey/Failures.h"
#include "ztscript/spidermonkey/Watchdog.h"
#include "ztscript/spidermonkey/binding/Classes.h"
#include "ztscript/spidermonkey/binding/Functions.h"
#include "ztscript/spidermonkey/binding/Names.h"
#include "ztscript/spidermonkey/binding/Proxies.h"
#include "ztscript/spidermonkey/binding/Values.h"
#include "ztscript/spidermonkey/lifetime/Collector.h"

#include <js/CallArgs.h>
#include <js/RootingAPI.h>
#include <optional>

namespace ZtScript {

/// The engine over SpiderMonkey. The engine allows one context to a thread, so all engines share one, each
/// with a global of its own in a compartment of its own. Control changes sides in three places: run() leads
/// into the engine, nativeEntry() back to the binding, and callNative() on to a live object. Neither side
/// ever sees the other's exceptions.
class SpiderMonkeyEngine final : public Engine, public NativeCallState {
public:
    explicit SpiderMonkeyEngine(Options options);
    ~SpiderMonkeyEngine() override;

    /// The engine whose global is the current one.
    static SpiderMonkeyEngine& of(JSContext* context);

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
    void finishHandler() override;
    void collectGarbage() override { mCollector.collect(SpiderMonkey::Collector::Depth::Whole); }

    /// Runs `body(context)` inside the engine's global and returns its code, or that of what it throws.
    /// Null while the engine is ending.
    template <class Body>
    int run(ZtCore::Error* error, Body body);

    /// Runs `operation(error)`, which must not touch the engine, and throws its failure in the script.
    template <class Operation>
    void callNative(Operation operation);

    JSContext* getContext() const { return mContext; }
    /// Maps each error that native code threw to its code and argument, out of scripts' sight.
    JSObject* getErrorCodes() const { return mErrorCodes ? mErrorCodes->get() : nullptr; }
    SpiderMonkey::Watchdog& getWatchdog() { return mWatchdog; }
    SpiderMonkey::Collector& getCollector() { return mCollector; }
    SpiderMonkey::Values& getValues() { return mValues; }
    SpiderMonkey::Proxies& getProxies() { return mProxies; }
    SpiderMonkey::Functions& getFunctions() { return mFunctions; }
    SpiderMonkey::Names& getNames() { return mNames; }
    SpiderMonkey::Classes& getClasses() { return mClasses; }

    /// Lets go of every script value; the engine is dead from then on.
    void shutDown();

private:
    using Thunk = int (*)(JSContext*, void* body);

    void invalidateClass(const ZtCore::String& className) override { mClasses.remove(className); }

    void makeGlobal(bool sandboxed);
    void evaluateWithThis(JSContext* context, const ZtCore::String& text, const ZtCore::String& fileName,
        JS::HandleValue self, JS::MutableHandleValue result);
    void getOrGlobal(const ZtCore::Variant& value, JS::MutableHandleValue out);
    void callValue(JS::HandleValue function, JS::HandleValue self, const ZtCore::Array& arguments,
        ZtCore::Variant& result);
    int runProtected(ZtCore::Error* error, Thunk thunk, void* body);
    SpiderMonkey::Thrown describePending();
    void report(const SpiderMonkey::Thrown& thrown, ZtCore::Error* error) const;
    /// Runs the promise jobs that wait, of every engine, and then tells the rejections that nothing handled;
    /// at once after a call from native code, where that is a safe point.
    void runJobs();
    void runJobsIfSafe();
    void runWaitingJobs();
    void reportUnhandledRejections();

    JSContext* mContext;
    std::function<void(const Failure&)> mErrorHandler;
    int mDepth = 0;
    /// The nesting of toolkit calls when the innermost operation that is running began.
    int mEntryToolkitDepth = 0;
    /// The file of a program that could not be compiled, whose failure then belongs to its first line.
    std::optional<ZtCore::String> mFailedProgram;

    SpiderMonkey::Watchdog mWatchdog;
    std::optional<JS::PersistentRootedObject> mGlobal;
    std::optional<JS::PersistentRootedObject> mErrorCodes;
    SpiderMonkey::Names mNames{*this};
    SpiderMonkey::Values mValues{*this};
    SpiderMonkey::Proxies mProxies{*this};
    SpiderMonkey::Classes mClasses{*this};
    SpiderMonkey::Collector mCollector{*this};
    /// Goes before the collector, whose last collection then frees what the host's functions have captured.
    SpiderMonkey::Functions mFunctions{*this};
};

/// Makes an engine function of a function of the binding. Each call is a safe point for a collection.
template <void (*function)(SpiderMonkeyEngine&, JSContext*, const JS::CallArgs&)>
bool nativeEntry(JSContext* context, unsigned count, JS::Value* values)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, values);
    return SpiderMonkey::guard(context, [&] {
        SpiderMonkeyEngine& engine = SpiderMonkeyEngine::of(context);
        engine.getCollector().collectIfDue();
        function(engine, context, arguments);
    });
}

template <class Body>
int SpiderMonkeyEngine::run(ZtCore::Error* error, Body body)
{
    const Thunk thunk = [](JSContext* context, void* erased) -> int {
        return (*static_cast<Body*>(erased))(context);
    };
    return runProtected(error, thunk, &body);
}

template <class Operation>
void SpiderMonkeyEngine::callNative(Operation operation)
{
    NativeCallState::callNative(operation,
        [this](int code, const ZtCore::Error& error) { SpiderMonkey::throwError(mContext, code, error); });
}

} // namespace ZtScript
