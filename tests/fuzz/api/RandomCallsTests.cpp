/*
 * Makes random calls from a script, one round per seed, and checks that no window outlives its
 * round.
 */
#include "tests/support/widgets/WidgetTest.h"

#include <cstdlib>
#include <sstream>

namespace Quorvel::Testing {

namespace {

/// A short round by default. QUORVEL_RANDOM_CALLS="FIRST-SEED SEED-COUNT CALLS" asks for a long one.
struct Rounds {
    int firstSeed = 1;
    int seedCount = 1;
    int calls = 4000;
};

Rounds getRounds()
{
    Rounds rounds;
    // A setting that ends early leaves the later numbers at their defaults: "7 3" runs the seeds
    // 7, 8 and 9 with 4000 calls each.
    if (const char* setting = std::getenv("QUORVEL_RANDOM_CALLS"))
        std::istringstream(setting) >> rounds.firstSeed >> rounds.seedCount >> rounds.calls;
    return rounds;
}

using RandomCalls = WidgetTest;

TEST_F(RandomCalls, GiveValuesOrErrorsWithCodes)
{
    runFile("fuzz/api/randomCalls.js");
    const Rounds rounds = getRounds();
    for (int seed = rounds.firstSeed; seed < rounds.firstSeed + rounds.seedCount; ++seed) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        std::cout << "seed " << seed << ": "
                  << run(String::print("JSON.stringify(randomCalls(%d, %d))", seed, rounds.calls))
                         .toString()
                         .encode()
                  << std::endl;
        // Settles and collects twice before the windows are counted, so that objects let go in the
        // first pass can still be collected in the second.
        run("settle(); gc(); settle(); gc();");
        EXPECT_EQ(run("Window.children.length").getInteger(), 0);
    }
}

} // namespace

} // namespace Quorvel::Testing
