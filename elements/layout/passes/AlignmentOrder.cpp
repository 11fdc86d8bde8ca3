/*
 * Tracks which alignments may still follow by narrowing a view of a fixed four-entry table as each
 * one is accepted.
 */
#include "elements/layout/passes/AlignmentOrder.h"

#include <algorithm>

namespace Quorvel {

namespace {

using enum Alignment;

constexpr Alignment kLeftToRight[] = {Left, Center, Fill, Right};
constexpr Alignment kRightToLeft[] = {Right, Center, Fill, Left};
constexpr Alignment kTopToBottom[] = {Top, Center, Fill, Bottom};

bool isInTheMiddle(Alignment alignment)
{
    return alignment == Center || alignment == Fill;
}

} // namespace

AlignmentOrder::AlignmentOrder(Axis axis, bool leftToRight)
    : mRemaining(axis == Axis::Vertical ? kTopToBottom : (leftToRight ? kLeftToRight : kRightToLeft))
{
}

bool AlignmentOrder::advanceTo(Alignment alignment)
{
    if (mRemaining.front() == alignment)
        return true;

    // Center and Fill exclude each other: with Center at the front the search starts at the end
    // alignment, so Fill fails, while from Left it is still found. A failure leaves mRemaining as
    // it was.
    const auto next = std::ranges::find_if_not(mRemaining, isInTheMiddle);
    const auto found = std::find(next, mRemaining.end(), alignment);
    if (found == mRemaining.end())
        return false;
    mRemaining = {found, mRemaining.end()};
    return true;
}

bool isAlignmentOf(Axis axis, Alignment alignment)
{
    // A fresh order still holds its whole table, and both horizontal tables have the same entries,
    // so the direction passed makes no difference.
    return AlignmentOrder(axis, true).advanceTo(alignment);
}

} // namespace Quorvel
