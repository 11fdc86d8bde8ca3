#pragma once

#include <cstddef>

namespace ZtScript {

/// Tells when the weight of the heaps has grown enough since the last collection for another one, so that the
/// cost for each allocation is constant.
class CollectionPace {
public:
    /// `weight` is what both heaps weigh now.
    bool isDue(std::size_t weight);
    /// After a collection.
    void settle(std::size_t weight) { mSettledWeight = weight; }

private:
    /// The lowest weight since the last collection.
    std::size_t mSettledWeight = 0;
};

} // namespace ZtScript
