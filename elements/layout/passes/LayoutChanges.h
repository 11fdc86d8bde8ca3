#pragma once

namespace Quorvel {

/// Tells whether the passes that ran since its construction may have changed anything that a pass reads.
///
/// A filling container is laid out twice, to be measured and to fill its new size, which doubles the work at
/// each level of nesting. The second pass is left out when it could only repeat a first one that changed
/// nothing.
class LayoutChanges {
public:
    static void note() { ++mTotal; }

    bool any() const { return mTotal != mTotalAtStart; }

private:
    static inline unsigned mTotal = 0;

    unsigned mTotalAtStart = mTotal;
};

} // namespace Quorvel
