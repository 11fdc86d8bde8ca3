/*
 * Scripts run in a real engine against the native class Box, and their results are compared as
 * text. A script goes through run(), which returns the failures gathered by the error handler or,
 * if there were none, the value of the script. Globals stay in an engine from one run to the next,
 * which several tests rely on. Others call the engine directly to see return codes, the Error
 * object or what two engines share.
 */
#include "tests/platform/ztscript/EngineTest.h"

namespace ZtScript::Testing {
namespace {

// The expected text is either the value of the script or the whole failure report, position
// included.
struct Row {
    const char* script;
    const char* expected;
};

class Binding : public EngineTest {
protected:
    /// Each row finds a fresh box `b`.
    void check(std::initializer_list<Row> rows)
    {
        // Defined once per check and kept as a global, this turns a caught exception into "number
        // message", so that both can be compared in one text.
        run("function thrown(f) { try { f(); } catch (e) { return e.number + ' ' + e.message; } }");
        for (const auto& [script, expected] : rows)
            EXPECT_EQ(run(String("var b = new Box(7);") + script), expected) << script;
    }
};

TEST_F(Binding, LiveObjectsBehaveAsOrdinaryObjects)
{
    // Assignment runs from right to left, so in the row that sets x and y, y is created first and
    // listed first. Declared properties come before added ones, which is why the odd string is key
    // number 2 after size and parent. That string mixes lone surrogates, a zero character and a
    // pair, and must come back unchanged both as a key and as a value.
    check({
        {"b.size += 1; b.size", "8"},
        {"[b.nothing, b.hidden, b.parent].map(String)", "undefined,undefined,null"},
        {"var c = b.add(); c.parent === b && b.children[0] === c && c !== b.add()", "true"},
        {"var c = new Box(1), add = b.add; add.call(c).parent === c && b.add.call(c).parent === c"
         " && b.children.length === 0",
            "true"},
        {"b.data = []; b.data.push(1, 2); b.data.length", "2"},
        {"var o = {}; b[5] = o; b['5'] === o", "true"},
        {"b.x = undefined; ['x', 'size', 'add', 'toString', 'y'].map(function (n) { return n in b; })",
            "true,true,true,true,false"},
        {"b.x = 1; [delete b.x, 'x' in b, delete b.size, delete b.never]", "true,false,false,true"},
        {"b.x = b.y = 1; var n = []; for (var k in b) n.push(k); delete b.y; n + ';' + Object.keys(b)",
            "size,parent,y,x;size,parent,x"},
        {"[b.hasOwnProperty('size'), b.hasOwnProperty('toString'), ({a: 1}).hasOwnProperty('a')]",
            "true,false,true"},
        {"[String(b), b.valueOf() === b, typeof b, typeof b.add]", "[object Box],true,object,function"},
        {"b.valueOf = function () { return 4; }; b * 2", "8"},
        {"b.x = [1]; JSON.stringify(b)", R"({"size":7,"parent":null,"x":[1]})"},
        {"var f = b.frame; f.left = 9; [f.right, f[0], f.length, Array.isArray(f)]", "3,9,4,true"},
        {"b.x = -0; b.y = 0.5; [1 / b.x, b.y]", "-Infinity,0.5"},
        {"var sum = 0; for (var i = 0; i < 300; i++) b['p' + i] = i;"
         " for (var i = 0; i < 300; i++) sum += b['p' + i] === i; sum",
            "300"},
        {R"(var s = '\ud800 \0é€\ud83d\ude00\udc00'; b[s] = s; b[s] === s && Object.keys(b)[2] === s)",
            "true"},
    });
}

// The same calls are made with their result dropped, used, or replaced by an exception. The sums
// show how often each outcome came: 3000 failures with number -29 make -87000, and killing the box
// at round 2000 leaves 1000 rounds that throw 45, making 45000.
TEST_F(Binding, AMethodCallIsTheSameWhereverItsResultGoes)
{
    // Enough rounds for the engine's compilers to take over the loops.
    check({
        {"for (var i = 0; i < 3000; i++) b.add(); b.children.length", "3000"},
        {"var n = 0; for (var i = 0; i < 3000; i++) n += b.add().parent === b; n", "3000"},
        {"var n = 0; for (var i = 0; i < 3000; i++) try { b.fail(false); } catch (e) { n += e.number; } n",
            "-87000"},
        {"var n = 0; for (var i = 0; i < 3000; i++) try { if (i === 2000) b.kill(); b.add(); } catch (e) { n "
         "+= e.number; } n",
            "45000"},
        {"var n = 0; for (var i = 0; i < 3000; i++) n += b.add === new Box().add && 'add' in b; n", "3000"},
    });
}

TEST_F(Binding, CollectionsBehaveAsArrays)
{
    // The index 4294967294 is the largest that a JavaScript array allows and would need a length
    // of 4294967295, so it is refused with 41. The slice keeps just that number of the message.
    check({
        {"b.add(); b.add(); var c = b.children; [c.length, 1 in c, 2 in c, typeof c[2], typeof c['1']]",
            "2,true,false,undefined,object"},
        {"var c = b.children; c[0] = 3; c.push(4); JSON.stringify(c) + Object.keys(c) + ';' + c",
            "[3,4]0,1;3,4"},
        {"b.add(); var last = b.add(); Array.prototype.slice.call(b.children).indexOf(last)", "1"},
        {"thrown(function () { b.children[4294967294] = 1; }).slice(0, 2)", "41"},
    });
}

TEST_F(Binding, FailuresAreThrownWithTheirCodeAndText)
{
    // The numbers -28 and -29 come from C++ exceptions: Box throws std::bad_alloc or
    // std::logic_error, and the script catches an ordinary error. Number 45 covers both a receiver
    // that is no box and a box that was invalidated.
    check({
        {"thrown(function () { b.size = -1; })", "41 Value out of range: size"},
        {"thrown(function () { new Box(-1); })", "41 Value out of range: size"},
        {"thrown(function () { b.parent = 1; })", "2 The property is read-only: parent"},
        {"thrown(function () { b.fail(true); })", "-28 Out of memory"},
        {"thrown(function () { b.fail(false); })", "-29 Unexpected internal error"},
        {"thrown(function () { b.add.call({}); })", "45 The object is no longer valid"},
        {"b.kill(); thrown(function () { b.size; })", "45 The object is no longer valid"},
        {"thrown(function () { b.size = {valueOf: function () { throw Error('no'); }}; })",
            "54 A script function threw an exception: no"},
    });
}

TEST_F(Binding, UncaughtFailuresAreReportedWithTheirPosition)
{
    // A rejected promise is reported only if it still has no handler once the program is through,
    // so the row that attaches catch() afterwards yields its plain 0. The async row fails after
    // its await, yet keeps the line of the failing statement.
    check({
        {"\n\nb.size = -1;", "test.js:3: Value out of range: size"},
        {"\nthrow new TypeError('wrong');", "test.js:2: TypeError: wrong"},
        {"\nthrow 'a text';", "test.js:2: a text"},
        {"\nthrow Object.create(null);", "test.js:2: Uncaught exception"},
        {"(async function () {\nawait null; b.size = -1; })(); 0", "test.js:2: Value out of range: size"},
        {"\nPromise.reject(new RangeError('no'));", "test.js:2: RangeError: no"},
        {"var handled = Promise.reject(Error('no')); handled.catch(function () {}); 0", "0"},
        {"b.onFire = function () {\nthrow Error('inside'); };\nb.fire(); b.size = 1;", "test.js:2: inside"},
    });
    // In the last row the handler failed inside fire(), but the script went on and set the size to
    // 1.
    EXPECT_EQ(run("b.size"), "1");

    Variant result;
    Error error;
    // Here the caller passes an Error, which receives the message and position; nothing reaches
    // the error handler, as the empty mFailures confirms.
    EXPECT_EQ(mEngine->evaluate("\nvar = 1;", "bad.js", {}, result, &error), kErrSyntax);
    EXPECT_EQ(error.getPosition()->line, 2);
    EXPECT_EQ(error.getPosition()->source, "bad.js");
    EXPECT_EQ(mFailures, "");
}

TEST_F(Binding, ScriptsAndNativeCodeCallEachOtherInTurn)
{
    // Script and native frames alternate for ten levels, each multiplying by the size 2, and the
    // call with 0 returns 1: 2 to the power of 10 is 1024.
    EXPECT_EQ(run("var b = new Box(2);"
                  "b.onFire = function (n) { return n ? this.size * this.fire(n - 1) : 1; }; b.fire(10)"),
        "1024");

    Variant result;
    const Variant object = evaluate(*mEngine, "({base: 1, plus: function (n) { return this.base + n; }})");
    EXPECT_EQ(mEngine->callMethod(object, "plus", {2}, result), kErrOK);
    EXPECT_EQ(result, Variant(3));
    // A property that exists but can't be called counts as a missing method, whereas calling the
    // object itself gives kErrNotCallable.
    EXPECT_EQ(mEngine->callMethod(object, "base", {}, result), kErrNoSuchMethod);
    EXPECT_EQ(mEngine->call(object, {}, {}, result), kErrNotCallable);
    EXPECT_EQ(mEngine->evaluate("this.base", "", object, result), kErrOK);
    EXPECT_EQ(result, Variant(1));
}

TEST_F(Binding, AProgramRunWithAThisSeesTheGlobalsAndFailsInItsOwnFile)
{
    Variant result;
    const Variant object = evaluate(*mEngine, "var text = 'global'; ({base: 1})");
    EXPECT_EQ(mEngine->evaluate("text + this.base", "listener", object, result), kErrOK);
    EXPECT_EQ(result, Variant("global1"));
    // Without an Error to fill, the failure goes to the error handler, under the file name given
    // for this program.
    mEngine->evaluate("\nnoSuch();", "listener", object, result);
    EXPECT_EQ(mFailures, "listener:2: ReferenceError: noSuch is not defined");
}

TEST_F(Binding, AScriptObjectCrossesAsOneObjectEveryTime)
{
    const Variant first = evaluate(*mEngine, "var f = function () {}; f");
    // The pointers are compared, not the contents: while native code holds the function, it must
    // keep one identity, even across a collection.
    EXPECT_EQ(evaluate(*mEngine, "f").getScriptObject(), first.getScriptObject());
    mEngine->collectGarbage();
    EXPECT_EQ(evaluate(*mEngine, "[f][0]").getScriptObject(), first.getScriptObject());
}

TEST_F(Binding, BadInputGetsAnErrorAndLeavesTheEngineWhole)
{
    const std::string deep(100'000, '[');
    // These scripts exhaust the stack in script code, through native calls and through
    // conversions, or build cycles, a huge length and very deep nesting.
    const std::string scripts[] = {
        "(function f() { return 1 + f(); })()",
        "b.onFire = function () { this.fire(); }; b.fire()",
        "var o = {valueOf: function () { b.size = o; }}; b.size = o",
        "var a = []; a[0] = a; b.size = a; JSON.stringify(a)",
        "b.size = new Array(4294967295)",
        "b.self = b; JSON.stringify(b)",
        deep,
        "JSON.parse('" + deep + "')",
    };
    for (const std::string& script : scripts) {
        // The second global gives access to the box after the failure even if the script did
        // something to b.
        run("var b = new Box(), kept = b; b.data = 'kept';");
        const std::string failure = run(script);
        EXPECT_TRUE(failure.starts_with("test.js:1: ")) << script.substr(0, 60) << " gave " << failure;
        EXPECT_EQ(run("kept.data"), "kept");
    }
}

TEST_F(Binding, ClassesFollowTheRegistry)
{
    // The name Box stands for the registered factory, itself a live object, so it can hold
    // properties and be a parent.
    check({
        {"[Box(3).size, b instanceof Box, b.children instanceof Box, 1 instanceof Box]",
            "3,true,false,false"},
        {"Box.size = 5; Box.extra = 1; [Box.size + Box.extra, Box.add().parent === Box]", "6,true"},
    });
    // A new engine sees the 5 written by the first one, since both use the same factory object.
    EXPECT_EQ(run(*makeEngine(), "Box.size"), "5");
    EXPECT_EQ(run(*makeEngine({.sandboxed = true}), "typeof Box"), "undefined");

    run("var Kept = Box;");
    LiveObject::removeFactory("Box");
    // The constructor kept by the script doesn't hold the factory; the fixture's reference is the
    // last one, and constructing through Kept fails with 45.
    EXPECT_EQ(mFactory->getReferenceCount(), 1u);
    EXPECT_EQ(
        run("typeof Box + thrown(function () { new Kept(); })"), "undefined45 The object is no longer valid");

    LiveObject::addFactory(*mFactory);
    EXPECT_EQ(run("new Box(1).size"), "1");
    Engine::invalidateClassAll("Box");
    EXPECT_EQ(run("typeof Box"), "undefined");
}

TEST_F(Binding, EnginesShareLiveObjectsAndOutliveEachOther)
{
    // The flag follows the latest message, so it stays true only if the shutdown was the last one
    // heard.
    struct : Listener {
        bool notify(Message& message) override { return heard = message.getID() == kMsgEngineShutdown; }
        bool heard = false;
    } listener;

    auto other = makeEngine();
    other->addListener(listener);
    EXPECT_EQ(Engine::findEngine("main2"), other.get());
    // Both engines now refer to the same box. Its handler is a function of the second engine, and
    // firing it from the first still finds n there: 40 + 2.
    other->setGlobal("b", evaluate(*mEngine, "var b = new Box(); b.data = {list: [1, 2]}; b"));
    EXPECT_EQ(
        run(*other, "var n = 40; b.onFire = function () { return n + b.data.list[1]; }; b.fire()"), "42");
    EXPECT_EQ(run("b.fire()"), "42");

    const Variant function = evaluate(*other, "b.onFire");
    // The Variant outlives the engine of its function. Calling it then gives an error code, and
    // the box's handler reads as null, so that fire() does nothing.
    other.reset();
    EXPECT_TRUE(listener.heard);
    Variant result;
    EXPECT_EQ(mEngine->call(function, {}, {}, result), kErrInvalidObject);
    EXPECT_EQ(run("[b.onFire === null, typeof b.fire()]"), "true,undefined");
    EXPECT_EQ(Engine::getCurrent(), nullptr);
}

TEST_F(Binding, ATimeBudgetEndsEndlessLoops)
{
    const auto engine = makeEngine({.sandboxed = true, .timeBudget = std::chrono::milliseconds(200)});
    engine->defineFunction("host", [](const Array&, Variant&, Error*) { return kErrOK; });
    // The loops spend their time in script code that catches everything, in native calls and in a
    // built-in function. The end of the budget must get through all three and must not be caught
    // by the script.
    for (const char* script : {"for (;;) try { for (;;); } catch (e) {}", "for (;;) host();",
             "for (;;) try { new Array(100000).join(); } catch (e) {}"}) {
        EXPECT_TRUE(run(*engine, script).ends_with("The script ran for too long")) << script;
        // The engine stays usable, and the spent budget doesn't carry over to the next run.
        EXPECT_EQ(run(*engine, "1 + 1"), "2");
    }
}

TEST_F(Binding, PromiseJobsRunWhenTheProgramEnds)
{
    // The async function is called before b has a value, but reads it after the await, when the
    // program has ended. So 0 is logged first, then 1, then the size 2.
    run("var log = []; Promise.resolve(1).then((n) => log.push(n));"
        "(async () => { await null; log.push(b.size); })(); var b = new Box(2); log.push(0);");
    EXPECT_EQ(run("log.join()"), "0,1,2");
}

} // namespace
} // namespace ZtScript::Testing
