#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"

#include "ztscript/spidermonkey/Jobs.h"
#include "ztscript/spidermonkey/Library.h"
#include "ztscript/spidermonkey/binding/Text.h"

#include <js/CompilationAndEvaluation.h>
#include <js/Promise.h>
#include <js/Realm.h>
#include <js/SourceText.h>
#include <js/WeakMap.h>
#include <jsapi.h>

namespace ZtScript {

using namespace ZtCore;
using namespace SpiderMonkey;

namespace {

/// How often scripts and native code may call each other in turn. It is reached before the engine's own
/// limits, so that there is still room to describe the failure.
constexpr int kDeepestReentry = 128;
constexpr std::size_t kHeapLimit = std::size_t{2} << 30;

/// The default operations make each standard class when a script first names it: a script uses a few of them,
/// and every collection marks all that have been made.
const JSClass kGlobalClass = {"global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, JS_NULL_CLASS_SPEC,
    JS_NULL_CLASS_EXT, JS_NULL_OBJECT_OPS};

std::vector<SpiderMonkeyEngine*>& liveEngines()
{
    // Never destroyed: a host's engine may outlive the static destructors.
    static auto* all = new std::vector<SpiderMonkeyEngine*>;
    return *all;
}

/// The engine allows one context to a thread, and all engines belong to one thread. It lives until the
/// process ends.
JSContext* sharedContext = nullptr;
bool hasEnded = false;

/// The engine's library ends at exit, before its own static destructors run, and the context must go before
/// it; this handler, registered after the library's own, runs first. Engines that a host keeps beyond then
/// lose their script values first, and are empty shells afterwards.
void endSharedContext()
{
    for (SpiderMonkeyEngine* engine : liveEngines())
        engine->shutDown();
    Jobs::clear();
    destroyContext(std::exchange(sharedContext, nullptr));
    hasEnded = true;
}

JSContext* requireSharedContext()
{
    if (!sharedContext && !hasEnded) {
        sharedContext = makeContext(kHeapLimit);
        if (sharedContext) {
            Jobs::install(sharedContext);
            Collector::installCallbacks(sharedContext);
            std::atexit(endSharedContext);
        }
    }
    if (!sharedContext)
        throw std::bad_alloc();
    return sharedContext;
}

int refuse(int code, const Variant& argument, Error* error)
{
    if (error)
        error->push(code, argument);
    return code;
}

/// The engine whose global made the object; null when that engine has ended, and the object goes with it.
SpiderMonkeyEngine* ownerOf(JS::HandleObject object)
{
    JS::Realm* realm = JS::GetObjectRealmOrNull(object);
    return realm ? static_cast<SpiderMonkeyEngine*>(JS::GetRealmPrivate(realm)) : nullptr;
}

/// Runs its first argument as a program whose `this` is the value; the program's declarations stay its own.
/// It names no parameter, which the program would see in place of a global of that name.
constexpr const char16_t kEvaluateWithThis[] = u"return eval(arguments[0]);";

/// The engine names the file of a program run by eval() after its caller's file and line; for the wrapper
/// above, the host's file and the wrapper's body, which the engine puts on the line after its own header.
constexpr std::u16string_view kWrappedFileSuffix = u" line 2 > eval";

/// The file of a failure as the host named it.
String unwrapFile(const String& file)
{
    const std::u16string_view name = file.view();
    if (name.size() > kWrappedFileSuffix.size() && name.ends_with(kWrappedFileSuffix))
        return String(name.substr(0, name.size() - kWrappedFileSuffix.size()));
    return file;
}

} // namespace

std::unique_ptr<Engine> Engine::create(Options options)
{
    return std::make_unique<SpiderMonkeyEngine>(std::move(options));
}

SpiderMonkeyEngine::SpiderMonkeyEngine(Options options)
    : Engine(options.name)
    , mContext(requireSharedContext())
    , mErrorHandler(std::move(options.errorHandler))
    , mWatchdog(mContext, options.timeBudget)
{
    liveEngines().push_back(this);
    const bool made = guard(mContext, [&] { makeGlobal(options.sandboxed); });
    if (!made) {
        JS_ClearPendingException(mContext);
        shutDown();
        std::erase(liveEngines(), this);
        throw std::bad_alloc();
    }
}

SpiderMonkeyEngine::~SpiderMonkeyEngine()
{
    if (mGlobal)
        broadcast(kMsgEngineShutdown);
    shutDown();
    std::erase(liveEngines(), this);
}

SpiderMonkeyEngine& SpiderMonkeyEngine::of(JSContext* context)
{
    return *static_cast<SpiderMonkeyEngine*>(JS::GetRealmPrivate(JS::GetCurrentRealmOrNull(context)));
}

void SpiderMonkeyEngine::makeGlobal(bool sandboxed)
{
    JS::RealmOptions options;
    options.creationOptions().setNewCompartmentAndZone();
    JS::RootedObject global(mContext,
        check(JS_NewGlobalObject(mContext, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, options)));
    const JSAutoRealm realm(mContext, global);
    JS::SetRealmPrivate(JS::GetObjectRealmOrNull(global), this);
    mGlobal.emplace(mContext, global);
    mErrorCodes.emplace(mContext, check(JS::NewWeakMapObject(mContext)));
    mCollector.install(mContext);
    mValues.install(mContext);
    mProxies.install(mContext);
    if (!sandboxed)
        mClasses.install(mContext);
}

void SpiderMonkeyEngine::shutDown()
{
    if (!mGlobal)
        return;
    {
        const JSAutoRealm realm(mContext, *mGlobal);
        mClasses.shutDown();
        mCollector.shutDown();
        mNames.shutDown();
        mProxies.shutDown();
        mValues.shutDown();
        mErrorCodes.reset();
        JS::SetRealmPrivate(JS::GetObjectRealmOrNull(*mGlobal), nullptr);
    }
    mGlobal.reset();
}

int SpiderMonkeyEngine::evaluate(
    const String& text, const String& fileName, const Variant& self, Variant& result, Error* error)
{
    const int code = run(error, [&](JSContext* context) {
        JS::RootedValue value(context);
        if (self.isUndefined()) {
            const std::string file = fileName.encode();
            JS::CompileOptions options(context);
            options.setFileAndLine(file.c_str(), 1);
            const std::u16string_view units = text.view();
            JS::SourceText<char16_t> source;
            check(source.init(context, units.data(), units.size(), JS::SourceOwnership::Borrowed));
            JS::RootedScript script(context, JS::Compile(context, options, source));
            if (!script) {
                // The parser may fail where no script is running, such as when it nests too deeply.
                mFailedProgram = fileName;
                throw PendingException();
            }
            check(JS_ExecuteScript(context, script, &value));
        } else {
            JS::RootedValue thisValue(context);
            mValues.toValue(self, &thisValue);
            evaluateWithThis(context, text, fileName, thisValue, &value);
        }
        result = mValues.toVariant(value);
        return kErrOK;
    });
    runJobsIfSafe();
    return code;
}

void SpiderMonkeyEngine::evaluateWithThis(JSContext* context, const String& text, const String& fileName,
    JS::HandleValue self, JS::MutableHandleValue result)
{
    const std::string file = fileName.encode();
    JS::CompileOptions options(context);
    options.setFileAndLine(file.c_str(), 1);
    JS::SourceText<char16_t> body;
    check(body.init(context, kEvaluateWithThis, std::char_traits<char16_t>::length(kEvaluateWithThis),
        JS::SourceOwnership::Borrowed));
    JS::RootedObjectVector scope(context);
    JS::RootedFunction function(
        context, check(JS::CompileFunction(context, scope, options, "", 0, nullptr, body)));
    JS::RootedValue argument(context, JS::StringValue(check(newString(context, text))));
    JS::RootedValue callee(context, JS::ObjectValue(*JS_GetFunctionObject(function)));
    check(JS::Call(context, self, callee, JS::HandleValueArray(argument), result));
}

int SpiderMonkeyEngine::call(
    const Variant& function, const Variant& self, const Array& arguments, Variant& result, Error* error)
{
    if (ScriptObject* foreign = function.getScriptObject(); foreign && foreign->getEngine() != this)
        return foreign->call(self, arguments, result, error);
    const int code = run(error, [&](JSContext* context) -> int {
        JS::RootedValue callee(context);
        mValues.toValue(function, &callee);
        if (!callee.isObject() || !JS::IsCallable(&callee.toObject()))
            return refuse(kErrNotCallable, {}, error);
        JS::RootedValue thisValue(context);
        mValues.toValue(self, &thisValue);
        callValue(callee, thisValue, arguments, result);
        return kErrOK;
    });
    runJobsIfSafe();
    return code;
}

int SpiderMonkeyEngine::callMethod(
    const Variant& target, const String& name, const Array& arguments, Variant& result, Error* error)
{
    if (Engine* owner = target.getOrvaneEngine(); owner && owner != this)
        return owner->callMethod(target, name, arguments, result, error);
    const int code = run(error, [&](JSContext* context) -> int {
        JS::RootedValue self(context);
        getOrGlobal(target, &self);
        if (!self.isObject())
            return refuse(kErrNoSuchMethod, name, error);
        JS::RootedObject object(context, &self.toObject());
        const std::u16string_view units = name.view();
        JS::RootedValue callee(context);
        check(JS_GetUCProperty(context, object, units.data(), units.size(), &callee));
        if (!callee.isObject() || !JS::IsCallable(&callee.toObject()))
            return refuse(kErrNoSuchMethod, name, error);
        callValue(callee, self, arguments, result);
        return kErrOK;
    });
    runJobsIfSafe();
    return code;
}

int SpiderMonkeyEngine::getGlobal(const String& name, Variant& value)
{
    return run(nullptr, [&](JSContext* context) {
        JS::RootedObject global(context, *mGlobal);
        const std::u16string_view units = name.view();
        JS::RootedValue found(context);
        check(JS_GetUCProperty(context, global, units.data(), units.size(), &found));
        value = mValues.toVariant(found);
        return kErrOK;
    });
}

int SpiderMonkeyEngine::setGlobal(const String& name, const Variant& value)
{
    return run(nullptr, [&](JSContext* context) {
        JS::RootedObject global(context, *mGlobal);
        const std::u16string_view units = name.view();
        JS::RootedValue given(context);
        mValues.toValue(value, &given);
        check(JS_SetUCProperty(context, global, units.data(), units.size(), given));
        return kErrOK;
    });
}

int SpiderMonkeyEngine::defineFunction(const String& name, NativeFunction function)
{
    return run(nullptr, [&](JSContext* context) {
        JS::RootedObject global(context, *mGlobal);
        const std::u16string_view units = name.view();
        JS::RootedValue made(
            context, JS::ObjectValue(*mFunctions.makeHostFunction(context, name, std::move(function))));
        // A script's own function of that name cannot be redefined, but it can be replaced.
        if (!JS_DefineUCProperty(context, global, units.data(), units.size(), made, 0)) {
            JS_ClearPendingException(context);
            check(JS_SetUCProperty(context, global, units.data(), units.size(), made));
        }
        return kErrOK;
    });
}

void SpiderMonkeyEngine::finishHandler()
{
    runJobs();
    mCollector.collectIfDue();
}

void SpiderMonkeyEngine::getOrGlobal(const Variant& value, JS::MutableHandleValue out)
{
    if (value.isUndefined())
        out.setObject(**mGlobal);
    else
        mValues.toValue(value, out);
}

void SpiderMonkeyEngine::callValue(
    JS::HandleValue function, JS::HandleValue self, const Array& arguments, Variant& result)
{
    JS::RootedValueVector values(mContext);
    check(values.resize(arguments.length()));
    for (std::size_t index = 0; index < arguments.length(); ++index)
        mValues.toValue(arguments[index], values[index]);
    JS::RootedValue value(mContext);
    check(JS::Call(mContext, self, function, values, &value));
    result = mValues.toVariant(value);
}

void SpiderMonkeyEngine::runJobsIfSafe()
{
    // A script that waits for native code to return must not see the jobs run, unless the toolkit has called
    // in since, as it does for the handler of an event.
    if (!isRunning() || ToolkitCall::getDepth() > mEntryToolkitDepth)
        runJobs();
}

void SpiderMonkeyEngine::runJobs()
{
    if (!mGlobal)
        return;
    // Telling a rejection runs script code, which may queue jobs again.
    do {
        runWaitingJobs();
        reportUnhandledRejections();
    } while (Jobs::areWaiting());
}

void SpiderMonkeyEngine::runWaitingJobs()
{
    while (JSObject* taken = Jobs::take(mContext)) {
        JS::RootedObject job(mContext, taken);
        if (SpiderMonkeyEngine* owner = ownerOf(job)) {
            owner->run(nullptr, [&](JSContext* context) {
                JS::RootedValue callee(context, JS::ObjectValue(*job));
                JS::RootedValue ignored(context);
                check(JS::Call(
                    context, JS::UndefinedHandleValue, callee, JS::HandleValueArray::empty(), &ignored));
                return kErrOK;
            });
        }
    }
}

void SpiderMonkeyEngine::reportUnhandledRejections()
{
    while (JSObject* taken = Jobs::takeUnhandledRejection()) {
        JS::RootedObject promise(mContext, taken);
        // Told as the uncaught error that the reason would have been, had it been thrown outside a promise.
        if (SpiderMonkeyEngine* owner = ownerOf(promise)) {
            owner->run(nullptr, [&](JSContext* context) {
                JS::RootedValue reason(context, JS::GetPromiseResult(promise));
                JS_SetPendingException(context, reason);
                throw PendingException();
                return kErrOK;
            });
        }
    }
}

int SpiderMonkeyEngine::runProtected(Error* error, Thunk thunk, void* body)
{
    if (!mGlobal)
        return refuse(kErrInvalidObject, {}, error);
    // Refused before anything runs, so that a script waiting in a native call hears of it there.
    if (Error* waiting = error ? error : getDeferredError(); waiting && mDepth >= kDeepestReentry)
        return refuse(kErrTooDeep, {}, waiting);

    const Activation activation(*this);
    const ScopedValue depth(mDepth, mDepth + 1);
    const ScopedValue entryToolkitDepth(mEntryToolkitDepth, ToolkitCall::getDepth());
    const Watchdog::Run budget(mWatchdog);
    const JSAutoRealm realm(mContext, *mGlobal);
    int code = kErrOK;
    const bool returned = guard(mContext, [&] {
        if (mDepth > kDeepestReentry)
            throwError(mContext, kErrTooDeep);
        code = thunk(mContext, body);
    });
    if (returned)
        return code;
    const Thrown thrown = describePending();
    report(thrown, error);
    return thrown.code;
}

Thrown SpiderMonkeyEngine::describePending()
{
    const bool wasOutOfTime = mWatchdog.isOutOfTime();
    // Describing may run script code, which gets a budget of its own.
    const Watchdog::Pause pause(mWatchdog);
    const Watchdog::Run budget(mWatchdog);
    Thrown thrown = takePendingException(mContext);
    if (mFailedProgram && thrown.failure.file.isEmpty() && thrown.failure.line == 0)
        thrown.failure = {.file = *mFailedProgram, .line = 1, .message = thrown.failure.message};
    mFailedProgram.reset();
    thrown.failure.file = unwrapFile(thrown.failure.file);
    if (wasOutOfTime)
        thrown.argument = thrown.failure.message = "The script ran for too long";
    return thrown;
}

void SpiderMonkeyEngine::report(const Thrown& thrown, Error* error) const
{
    if (error) {
        error->push(thrown.code, thrown.argument);
        error->setPosition({.line = thrown.failure.line, .source = thrown.failure.file});
    } else if (mErrorHandler) {
        mErrorHandler(thrown.failure);
    }
}

} // namespace ZtScript
