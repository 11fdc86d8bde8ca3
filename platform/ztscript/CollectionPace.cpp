/*
 * Keeps the baseline for measuring growth: settle() sets it after a collection, and hasGrown()
 * compares later weights with it.
 */
#include "ztscript/CollectionPace.h"

#include <algorithm>

namespace ZtScript {

namespace {

constexpr std::size_t kSmallestGrowth = 1 << 20;
constexpr std::size_t kGrowthDivisor = 2;

} // namespace

void CollectionPace::settle(std::size_t nativeWeight, std::size_t scriptWeight)
{
    mScriptWeight = scriptWeight;
    mSettledWeight = nativeWeight + scriptWeight;
    mCallsUntilLook = kCallsBetweenLooks;
}

bool CollectionPace::hasGrown(std::size_t weight)
{
    // Lowering the baseline first keeps the unsigned subtraction from wrapping. From 6,000,000 the
    // growth must pass 3,000,000; from 1,000,000 it must pass 1,048,576.
    mSettledWeight = std::min(mSettledWeight, weight);
    return weight - mSettledWeight > std::max(kSmallestGrowth, mSettledWeight / kGrowthDivisor);
}

} // namespace ZtScript
