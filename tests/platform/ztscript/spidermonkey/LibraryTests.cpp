/*
 * Runs short scripts in real SpiderMonkey contexts and compares what comes back, from plain
 * evaluation over exhausted stack and heap to an exceeded time budget. Sandbox makes a context
 * with one global object and turns a script into an Outcome. TimeLimit adds a Watchdog and stores
 * itself in the context, so that native functions called by a script find the fixture again.
 * Scripts run by the same test share the global, so what one declares at top level is still there
 * for the next. The two tests without a fixture manage the life of their contexts themselves.
 */
#include "ztscript/spidermonkey/BuildId.h"
#include "ztscript/spidermonkey/Library.h"
#include "ztscript/spidermonkey/SelfHostedCache.h"
#include "ztscript/spidermonkey/Watchdog.h"

#include <chrono>
#include <cstring>
#include <gtest/gtest.h>
#include <js/CompilationAndEvaluation.h>
#include <js/Conversions.h>
#include <js/Initialization.h>
#include <js/SourceText.h>
#include <jsapi.h>
#include <thread>

namespace ZtScript::SpiderMonkey::Testing {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t kHeapLimit = std::size_t{64} << 20;
// The waits below are derived from this: a host call sleeps for a fifth, 10 ms, and the script
// without a limit spins for twice as long, 100 ms.
constexpr auto kBudget = 50ms;

// The default class ops resolve standard classes such as Array when a script first names them, so
// no separate step sets them up.
const JSClass kGlobalClass = {
    "global", JSCLASS_GLOBAL_FLAGS, &JS::DefaultGlobalClassOps, nullptr, nullptr, nullptr};

/// What a script gave: its value or, if it threw, what it threw; nothing if it was ended.
struct Outcome {
    // False with an empty text stands for a script that was ended, which is why the tests compare
    // with Outcome{}.
    bool returned = false;
    std::string text;
    bool operator==(const Outcome&) const = default;
};

// Found by GoogleTest when a comparison fails. An ended script prints as "threw " with nothing
// after it.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    return out << (outcome.returned ? "returned " : "threw ") << outcome.text;
}

/// A context of its own with a global object, entered for the length of the test.
class Sandbox : public testing::Test {
protected:
    explicit Sandbox(std::size_t heapLimit = kHeapLimit)
        : mContext(makeContext(heapLimit))
    {
        // An ASSERT cannot be used in a constructor, so the optional members stay empty here and
        // SetUp fails the test.
        if (!mContext)
            return;
        mGlobal.emplace(mContext,
            JS_NewGlobalObject(
                mContext, &kGlobalClass, nullptr, JS::FireOnNewGlobalHook, JS::RealmOptions()));
        mRealm.emplace(mContext, *mGlobal);
    }

    ~Sandbox() override
    {
        // These cannot be left to the members' own destructors, which run after this body and so
        // after the context is gone. The realm is left first, then its global is unrooted.
        mRealm.reset();
        mGlobal.reset();
        if (mContext)
            destroyContext(mContext);
    }

    void SetUp() override { ASSERT_TRUE(mContext); }

    // The source is only borrowed, which suffices because it is compiled and run before this
    // returns. An exception is consumed here, so the next call starts without one.
    Outcome evaluate(std::string_view source)
    {
        JS::CompileOptions options(mContext);
        options.setFileAndLine("test.js", 1);
        JS::SourceText<mozilla::Utf8Unit> text;
        JS::RootedValue value(mContext);
        if (!text.init(mContext, source.data(), source.size(), JS::SourceOwnership::Borrowed))
            return {false, "the source could not be read"};
        const bool returned = JS::Evaluate(mContext, options, text, &value);
        // Evaluate gives false both for a throw and for a forced end. Only a throw leaves an
        // exception pending, and that is how the two are told apart.
        if (!returned && !JS_GetPendingException(mContext, &value))
            return {};
        // ToString may itself run script code, such as a toString method, and must not do so with
        // an exception pending.
        JS_ClearPendingException(mContext);
        JS::RootedString string(mContext, JS::ToString(mContext, value));
        // ToString fails for a symbol, for example, hence the fallback. The encoded characters
        // live until the end of this statement, when the Outcome has its own copy.
        return {returned, string ? JS_EncodeStringToUTF8(mContext, string).get() : "(no string)"};
    }

    JSContext* mContext;
    std::optional<JS::PersistentRootedObject> mGlobal;
    std::optional<JSAutoRealm> mRealm;
};

using Library = Sandbox;

// Doubling gives 2, 4, 6; `a` takes the 2 and `rest` is joined by a comma, which makes "2:4,6".
TEST_F(Library, ABareContextRunsScriptsOnTheEnginesOwnLibrary)
{
    // The array methods and the iterator protocol are written in the engine's own library.
    EXPECT_EQ(
        evaluate("const [a, ...rest] = [1, 2, 3].map(x => x * 2); `${a}:${rest}`"), (Outcome{true, "2:4,6"}));
    EXPECT_EQ(evaluate("null.x"), (Outcome{false, "TypeError: null has no properties"}));
}

TEST_F(Library, RunawayRecursionIsAnErrorThatScriptsCanCatch)
{
    EXPECT_EQ(evaluate("function f() { return f() + 1; } f()"),
        (Outcome{false, "InternalError: too much recursion"}));
    // The try stands outside the recursion, so its handler runs when the stack has unwound and has
    // room again.
    EXPECT_EQ(evaluate("function g(a) { return g([a]); } try { g(0) } catch (e) { 'caught' }"),
        (Outcome{true, "caught"}));
}

TEST_F(Library, ExhaustedMemoryIsAnErrorAndTheContextLivesOn)
{
    // The array keeps the strings reachable, so collecting cannot help while the loop runs. It is
    // local to the arrow function, so nothing holds them after the throw; a top-level const would
    // keep the heap full. The text has no "InternalError:" because the engine throws a plain
    // string here.
    EXPECT_EQ(evaluate("(() => { const a = []; for (;;) a.push('x'.repeat(1 << 20) + a.length); })()"),
        (Outcome{false, "out of memory"}));
    // After a failed allocation, the engine waits a minute before it collects by itself again.
    JS_GC(mContext);
    EXPECT_EQ(evaluate("'x'.repeat(1 << 20).length"), (Outcome{true, "1048576"}));
}

// A context that is still alive at exit goes with the process too, but the leak checker counts what the
// engine then leaves behind.
TEST(LibraryEnd, ComesAtExit)
{
    // This style starts the test program anew for the child. A mere fork would carry over only the
    // calling thread.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            JSContext* context = makeContext(kHeapLimit);
            if (context)
                destroyContext(context);
            std::exit(context ? EXIT_SUCCESS : EXIT_FAILURE);
        },
        testing::ExitedWithCode(EXIT_SUCCESS), "");
}

TEST(SelfHostedCache, IsMadeForThisBuildAndAForeignOneIsParsedAfresh)
{
    // The engine writes the build id first, after its length, and adds a mark of its own configuration.
    const std::span<const std::uint8_t> cache = builtInSelfHostedCache();
    const std::string& id = buildId();
    std::uint32_t length = 0;
    // The reads below need this many bytes, so the test must stop here if there are fewer. With an
    // id of 20 characters, bytes 0 to 3 hold the length and bytes 4 to 23 the id.
    ASSERT_GT(cache.size(), sizeof length + id.size());
    std::memcpy(&length, cache.data(), sizeof length);
    EXPECT_GE(length, id.size());
    EXPECT_EQ(std::string_view(reinterpret_cast<const char*>(cache.data() + sizeof length), id.size()), id);

    std::vector<std::uint8_t> foreign(cache.begin(), cache.end());
    // Changes one bit of the id's first character and leaves the length alone, so only the
    // comparison of ids can tell.
    foreign[sizeof length] ^= 1;
    ASSERT_TRUE(startLibrary());
    // A context straight from JS_NewContext has no self-hosted code yet, so the call below decides
    // where it comes from. The library must have been started before.
    JSContext* context = JS_NewContext(kHeapLimit);
    ASSERT_TRUE(context);
    EXPECT_TRUE(loadSelfHostedCode(context, foreign));
    JS_DestroyContext(context);
}

/// What the script's host functions reach by the context.
class TimeLimit : public Sandbox {
public:
    TimeLimit()
    {
        if (!mContext)
            return;
        mWatchdog.emplace(mContext, kBudget);
        JS_SetContextPrivate(mContext, this);
    }

    // Runs before Sandbox's destructor, so the Watchdog goes while its context still exists.
    ~TimeLimit() override { mWatchdog.reset(); }

    // Valid only for a context whose private pointer was set by the constructor above.
    static TimeLimit& of(JSContext* context)
    {
        return *static_cast<TimeLimit*>(JS_GetContextPrivate(context));
    }

    void define(const char* name, JSNative function)
    {
        JS::RootedObject global(mContext, *mGlobal);
        ASSERT_TRUE(JS_DefineFunction(mContext, global, name, function, 0, 0));
    }

    /// Runs the script under the budget.
    Outcome run(std::string_view source)
    {
        // Needs a name: a temporary would end the run before the script starts.
        const Watchdog::Run budget(*mWatchdog);
        return evaluate(source);
    }

    std::optional<Watchdog> mWatchdog;
};

TEST_F(TimeLimit, EndsAnEndlessLoopThatNoCatchCanHold)
{
    for (const char* script : {"for (;;);", "for (;;) try { for (;;); } catch (e) {}",
             "for (;;) try { [1, 2].map(x => x); } finally { continue; }"}) {
        EXPECT_EQ(run(script), Outcome{}) << script;
        EXPECT_TRUE(mWatchdog->isOutOfTime()) << script;
        // The same Watchdog serves again, and a new run clears the mark of the last one.
        EXPECT_EQ(run("1 + 1"), (Outcome{true, "2"}));
        EXPECT_FALSE(mWatchdog->isOutOfTime());
    }
}

/// Waits twice the budget in all, each time within a Pause or not.
template <bool paused>
bool waitForTheHost(JSContext* context, unsigned argc, JS::Value* vp)
{
    static constexpr auto kWait = kBudget / 5;
    // Stays empty in the busy variant. Otherwise the pause lasts until the function returns, and
    // so covers the sleep.
    std::optional<Watchdog::Pause> pause;
    if (paused)
        pause.emplace(*TimeLimit::of(context).mWatchdog);
    std::this_thread::sleep_for(kWait);
    JS::CallArgsFromVp(argc, vp).rval().setUndefined();
    return true;
}

TEST_F(TimeLimit, StopsTheClockWhileTheHostWorks)
{
    define("paused", waitForTheHost<true>);
    define("busy", waitForTheHost<false>);

    // Ten calls sleep 100 ms in all, twice the budget, but none of it counts. The same sleeps
    // outside a Pause use the budget up.
    EXPECT_EQ(run("for (let i = 0; i < 10; ++i) paused(); 'done'"), (Outcome{true, "done"}));
    EXPECT_EQ(run("for (let i = 0; i < 10; ++i) busy(); 'done'"), Outcome{});
    EXPECT_TRUE(mWatchdog->isOutOfTime());
}

TEST_F(TimeLimit, EndsAScriptThatGoesOnAfterTheHostRanOneThatWasEnded)
{
    // Captures nothing, so that it converts to a JSNative. It returns true although the inner
    // script was ended, which lets the outer one go on to its loop.
    define("host", [](JSContext* context, unsigned argc, JS::Value* vp) {
        TimeLimit& test = of(context);
        const Watchdog::Pause pause(*test.mWatchdog);
        EXPECT_EQ(test.run("for (;;);"), Outcome{});
        JS::CallArgsFromVp(argc, vp).rval().setUndefined();
        return true;
    });
    // The loop is finite, so if the outer budget were lost, the script would return and the test
    // fail instead of hanging.
    EXPECT_EQ(run("host(); for (let i = 0; i < 1e9; ++i);"), Outcome{});
    EXPECT_TRUE(mWatchdog->isOutOfTime());
}

TEST_F(TimeLimit, OfZeroSetsNoLimit)
{
    Watchdog unlimited(mContext, {});
    // The run belongs to the local Watchdog, and `evaluate` is called directly because `run` would
    // start the fixture's budget as well.
    const Watchdog::Run budget(unlimited);
    const std::string wait = std::to_string(std::chrono::milliseconds(2 * kBudget).count());
    EXPECT_EQ(evaluate("const end = Date.now() + " + wait + "; while (Date.now() < end); 'done'"),
        (Outcome{true, "done"}));
}

} // namespace
} // namespace ZtScript::SpiderMonkey::Testing
