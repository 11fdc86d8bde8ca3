#pragma once

#include "elements/layout/passes/LayoutItem.h"

#include <span>

namespace Quorvel {

/// A run of children that share an alignment on one axis. In a sequential group they follow one another; in a
/// parallel one they all start at the group's origin.
class LayoutGroup {
public:
    /// The room before and after a group.
    struct Gaps {
        Length leading = 0;
        Length trailing = 0;
    };

    /// Begins with the span of `first` on `axis`. The items must outlive the group.
    LayoutGroup(LayoutItem& first, Axis axis, Alignment alignment, bool sequential, Length spacing);

    /// Takes in the item that follows the group's last one, since a group is a run of neighbours.
    void extend() { mItems = {mItems.data(), mItems.size() + 1}; }
    void setGaps(Gaps gaps) { mGaps = gaps; }

    Alignment getAlignment() const { return mAlignment; }
    const Gaps& getGaps() const { return mGaps; }
    /// What the children's outsets need beyond the gaps.
    const Gaps& getOverflow() const { return mOverflow; }
    /// Includes the overflow.
    Length getExtent() const { return mExtent; }

    /// Places the children from the group's origin. A filling group is given the room that is `available` to
    /// it; 0 asks for the natural extent.
    void arrange(Length available = 0);
    /// Moves the arranged group from the container's origin to there.
    void moveTo(Length position);

private:
    Length lineUpInSequence();
    Length lineUpInParallel();
    Length getShareOf(Length slack) const;
    Gaps alignInSequence(Length share);
    Gaps alignInParallel();
    void alignInParallel(std::size_t index);
    void reserveOverflow(Gaps needed);
    void offsetItem(std::size_t index, Length delta);

    LayoutSpan& getSpan(std::size_t index) const { return mItems[index].spans[mAxis]; }
    LayoutSpan& getLastSpan() const { return getSpan(mItems.size() - 1); }

    /// A view, where a list of its own would cost every container an allocation or more.
    std::span<LayoutItem> mItems;
    Axis mAxis;
    Alignment mAlignment;
    bool mSequential;
    Length mSpacing;
    Gaps mGaps;
    Gaps mOverflow;
    Length mExtent = 0;
};

} // namespace Quorvel
