#include "ztscript/CollectionPace.h"

#include <gtest/gtest.h>

namespace ZtScript::Testing {
namespace {

constexpr std::size_t kMiB = std::size_t{1} << 20;
/// The most calls between two looks at the script heap, whose weight costs the engine a lock.
constexpr int kCallsPerLook = 64;
constexpr int kCalls = 10 * kCallsPerLook;

struct Row {
    const char* what;
    std::size_t settledNative, settledScript;
    /// What the heaps weigh at first, and what the native heap weighs for the second half of the calls.
    std::size_t native, script, laterNative;
    /// The first and the last call at which a collection may be due; 0 for none.
    int dueFrom, dueBy;
};

TEST(CollectionPace, GrowsByAShareOfTheWeightAndLooksAtTheScriptHeapRarely)
{
    constexpr int kHalf = kCalls / 2;
    const Row rows[] = {
        {"native growth below half", 10 * kMiB, 10 * kMiB, 18 * kMiB, 10 * kMiB, 18 * kMiB, 0, 0},
        {"native growth beyond half, seen at once", 10 * kMiB, 10 * kMiB, 21 * kMiB, 10 * kMiB, 21 * kMiB, 1,
            1},
        {"script growth beyond half, seen at a look", 10 * kMiB, 10 * kMiB, 10 * kMiB, 21 * kMiB, 10 * kMiB,
            1, kCallsPerLook},
        {"a small heap below the smallest step", 0, 0, kMiB / 2, kMiB / 4, kMiB / 2, 0, 0},
        {"a small heap beyond it", 0, 0, 3 * kMiB / 2, 0, 3 * kMiB / 2, 1, 1},
        {"growth from the lowest weight", 10 * kMiB, 10 * kMiB, 2 * kMiB, 10 * kMiB, 9 * kMiB, kHalf + 1,
            kHalf + 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        CollectionPace pace;
        pace.settle(row.settledNative, row.settledScript);
        int looks = 0;
        int dueAt = 0;
        for (int call = 1; call <= kCalls && dueAt == 0; ++call) {
            const std::size_t native = call <= kHalf ? row.native : row.laterNative;
            if (pace.isDue(native, [&] { return ++looks, row.script; }))
                dueAt = call;
        }
        EXPECT_GE(dueAt, row.dueFrom);
        EXPECT_LE(dueAt, row.dueBy);
        EXPECT_LE(looks, kCalls / kCallsPerLook);
    }
}

} // namespace
} // namespace ZtScript::Testing
