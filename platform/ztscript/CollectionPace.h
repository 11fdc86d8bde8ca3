#pragma once

#include <cstddef>

namespace ZtScript {

/// Tells when the weight of the heaps has grown enough since the last collection for another one, so that the
/// cost for each allocation is constant.
///
/// It is asked at every native call, so it looks at the native heap, whose weight is a count that costs a
/// read, every time, and at the script heap, whose weight the engine gives under a lock, only now and then:
/// what scripts allocate by themselves the engine's own collections take care of, and the script heap here
/// only sets the scale of the next step.
class CollectionPace {
public:
    /// `nativeWeight` is what the native heap weighs now; `readScriptWeight()` tells what the script heap
    /// does.
    template <class ReadScriptWeight>
    bool isDue(std::size_t nativeWeight, ReadScriptWeight readScriptWeight)
    {
        if (--mCallsUntilLook == 0) {
            mCallsUntilLook = kCallsBetweenLooks;
            mScriptWeight = readScriptWeight();
        }
        return hasGrown(nativeWeight + mScriptWeight);
    }

    /// After a collection, with what the heaps weigh then.
    void settle(std::size_t nativeWeight, std::size_t scriptWeight);

private:
    static constexpr unsigned kCallsBetweenLooks = 64;

    bool hasGrown(std::size_t weight);

    /// The lowest weight since the last collection.
    std::size_t mSettledWeight = 0;
    /// What the script heap weighed when it was last looked at.
    std::size_t mScriptWeight = 0;
    unsigned mCallsUntilLook = kCallsBetweenLooks;
};

} // namespace ZtScript
