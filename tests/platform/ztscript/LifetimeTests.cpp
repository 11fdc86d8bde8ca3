/*
 * Boxes and script values are linked into chains and cycles, collections are forced, and the
 * number of living boxes is compared with what can still be reached. The links cross between
 * native references and the script heap, so neither side could free them alone. Counts come from
 * countBoxes(), which leaves out the factory.
 */
#include "tests/platform/ztscript/EngineTest.h"

namespace ZtScript::Testing {
namespace {

using Lifetime = EngineTest;

TEST_F(Lifetime, CyclesThroughHandlersGoInFlatMemory)
{
    // The cycle runs from the owner to its child, to the handler, to the closure and back to the
    // owner, and nothing outside holds it.
    run("function pairs(count) { while (count--) (function () {"
        "    var owner = new Box(); owner.add().onFire = function () { return owner; }; })(); }");
    Box::mostAlive = 0;
    run("pairs(10000)");
    const int earlyPeak = Box::mostAlive;
    run("pairs(100000)");
    // The run made 20,000 boxes, so a peak below 10,000 proves that collections took place on the
    // way.
    EXPECT_LT(earlyPeak, 10'000);
    // Ten times the work may raise the peak by less than a tenth.
    EXPECT_LT(Box::mostAlive, earlyPeak * 1.1);
    mEngine->collectGarbage();
    EXPECT_EQ(countBoxes(), 0);
}

TEST_F(Lifetime, AnObjectLivesExactlyAsLongAsItCanBeReached)
{
    // The first text is the body of a function whose result is kept, the second an expression that
    // must still find the 7, and the number counts the boxes that this takes.
    struct Row {
        const char* makesKept;
        const char* readsSeven;
        int boxes;
    };
    // In the row with "lost", that box refers to itself and to the shared one but can't be
    // reached, leaving 2. The last row builds a chain of 50,000: one box before the loop and
    // 49,999 in it.
    const Row rows[] = {
        {"var a = new Box(7); a.self = a; return a;", "kept.self.size", 1},
        {"var a = new Box(7), c = a.add(); c.owner = a; return c;", "kept.owner.size", 2},
        {"var a = new Box(); a.data = {n: 7}; return a.add().add();", "kept.parent.parent.data.n", 3},
        {"var a = new Box(7); a.add().onFire = function () { return a; }; return a.add();",
            "kept.parent.children[0].fire().size", 3},
        {"var a = new Box(), b = new Box(); a.x = [b]; b.x = {a: a, n: 7}; return a;", "kept.x[0].x.n", 2},
        {"var shared = new Box(), a = new Box(), lost = new Box(); shared.x = [7]; shared.y = [];"
         "lost.x = a.x = shared; lost.y = [lost]; return a;",
            "kept.x.x[0]", 2},
        {"var a = new Box(); a.x = [7]; for (var i = 1; i < 50000; i++) { var b = new Box(); b.x = a; a = b; "
         "}"
         "return a;",
            "for (; kept instanceof Box; kept = kept.x); kept[0]", 50'000},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.makesKept);
        // The function wrapper keeps its variables from becoming globals, which would hold every
        // box.
        run(String::print("var kept = (function () { %s })(); gc(); gc();", row.makesKept));
        EXPECT_EQ(countBoxes(), row.boxes);
        EXPECT_EQ(run(row.readsSeven), "7");
        run("kept = null; gc();");
        EXPECT_EQ(countBoxes(), 0);
    }
}

TEST_F(Lifetime, WhatNativeCodeHoldsKeepsWorking)
{
    // Native code holds the child alone; its owner survives through the parent link and the
    // closure, even when the handler itself collects.
    Variant child = evaluate(*mEngine,
        "(function () { var owner = new Box(7), child = owner.add();"
        "    child.onFire = function () { gc(); return owner.size; }; return child; })()");
    mEngine->collectGarbage();
    Variant result;
    EXPECT_EQ(child.getLiveObject()->invoke("onFire", {}, result), kErrOK);
    EXPECT_EQ(result, Variant(7));

    child = {};
    mEngine->collectGarbage();
    EXPECT_EQ(countBoxes(), 0);
}

TEST_F(Lifetime, TheEnginesEndFreesCyclesAndSparesWhatNativeCodeHolds)
{
    const Variant held = evaluate(*mEngine,
        "var cycle = new Box(); cycle.self = cycle; cycle.add().onFire = function () { return cycle; };"
        "var items = []; for (var i = 0; i < 1000; i++) items.push(cycle.add());"
        "(function () { var held = new Box(); held.owner = new Box(7); return held; })()");
    // The sum is cycle, its first child, 1000 items, held and its owner.
    EXPECT_EQ(countBoxes(), 1004);
    mEngine.reset();
    // What remains is the held box and the owner it refers to, both readable without an engine.
    EXPECT_EQ(countBoxes(), 2);
    Variant owner, size;
    EXPECT_EQ(held.getLiveObject()->getByName("owner", owner), kErrOK);
    EXPECT_EQ(owner.getLiveObject()->getByName("size", size), kErrOK);
    EXPECT_EQ(size, Variant(7));
}

TEST_F(Lifetime, AnObjectOfTwoEnginesGoesWhenBothHaveDroppedIt)
{
    const auto other = makeEngine();
    const auto collectBoth = [&] {
        mEngine->collectGarbage();
        other->collectGarbage();
    };
    other->setGlobal(
        "b", evaluate(*mEngine, "(function () { var b = new Box(); b.data = [7]; return b; })()"));
    // The second engine now holds just the child, so the parent lives on through it. The trailing
    // 0 keeps the box from being the program's value.
    run(*other, "b = b.add(); 0");
    collectBoth();
    EXPECT_EQ(run(*other, "b.parent.data[0]"), "7");
    run(*other, "b = null");
    collectBoth();
    EXPECT_EQ(countBoxes(), 0);
}

TEST_F(Lifetime, CollectingInsideACallSparesWhatIsOnTheStack)
{
    // No variable holds the new box, and its handler even removes itself before collecting. The
    // running call must keep both alive, for 7 + 1.
    EXPECT_EQ(
        run("function make() { var b = new Box(); b.data = [7];"
            "    b.onFire = function (other) { this.onFire = null; gc(); return this.data[0] + other.size; };"
            "    return b; }"
            "make().fire(new Box(1))"),
        "8");
}

} // namespace
} // namespace ZtScript::Testing
