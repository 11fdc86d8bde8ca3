#pragma once

#include "elements/layout/Axis.h"

#include <span>

namespace Quorvel {

/// The order in which alignments may follow one another along a row or a column: the start, then either the
/// centre or filling, then the end.
class AlignmentOrder {
public:
    AlignmentOrder(Axis axis, bool leftToRight);

    /// Moves on to the alignment; false when it cannot come next.
    bool advanceTo(Alignment alignment);

private:
    std::span<const Alignment> mRemaining;
};

/// Whether a child can be aligned like that on the axis at all.
bool isAlignmentOf(Axis axis, Alignment alignment);

} // namespace Quorvel
