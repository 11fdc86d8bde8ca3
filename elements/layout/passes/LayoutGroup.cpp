/*
 * Lays out a run of neighbouring children that share an alignment. arrange() first lines them up
 * at their present sizes from zero, then spreads or aligns them within the extent, and finally
 * reserves room for outsets that the gaps can't hold. moveTo() shifts the finished group to its
 * place. Sequential groups set children one after another, parallel ones align each within a
 * common extent. The group works on the caller's items in place and always has at least one.
 */
#include "elements/layout/passes/LayoutGroup.h"

namespace Quorvel {

LayoutGroup::LayoutGroup(LayoutItem& first, Axis axis, Alignment alignment, bool sequential, Length spacing)
    : mItems(&first, 1)
    , mAxis(axis)
    , mAlignment(alignment)
    , mSequential(sequential)
    , mSpacing(spacing)
{
}

void LayoutGroup::arrange(Length available)
{
    const Length natural = mSequential ? lineUpInSequence() : lineUpInParallel();
    const bool distributes = available != 0 && available != natural;
    // The overflow of an earlier arrange() is taken off here, since reserveOverflow() adds it
    // again. With 100 available and overflows of 5 and 3 the children get 92, and the group ends
    // at 100 if that overflow still applies.
    mExtent = distributes ? available - mOverflow.leading - mOverflow.trailing : natural;

    if (mSequential)
        reserveOverflow(alignInSequence(distributes ? getShareOf(mExtent - natural) : 0));
    else
        reserveOverflow(alignInParallel());
}

void LayoutGroup::moveTo(Length position)
{
    for (std::size_t index = 0; index < mItems.size(); ++index)
        offsetItem(index, position);
}

Length LayoutGroup::lineUpInSequence()
{
    const LayoutSpan* previous = nullptr;
    for (std::size_t index = 0; index < mItems.size(); ++index) {
        LayoutSpan& span = getSpan(index);
        span.position = 0;
        if (previous) {
            const Length outsets = toLength(previous->outset.end + span.outset.start);
            // Spacing and outsets share one gap and the larger wins: with spacing 8 and outsets of
            // 5 and 6 the children are 11 apart.
            span.position = previous->getEnd() + std::max(mSpacing, outsets);
        }
        previous = &span;
    }
    return getLastSpan().getEnd();
}

Length LayoutGroup::lineUpInParallel()
{
    Length extent = 0;
    for (std::size_t index = 0; index < mItems.size(); ++index) {
        LayoutSpan& span = getSpan(index);
        // The indent counts towards the extent, so an indented child can be the one that
        // determines it.
        span.position = span.indent;
        extent = std::max(extent, span.getEnd());
    }
    return extent;
}

Length LayoutGroup::getShareOf(Length slack) const
{
    // The slack lacks the fixed children already. Taking them off again leaves room unused, but scripts'
    // layouts are built on that.
    Length flexible = 0;
    for (std::size_t index = 0; index < mItems.size(); ++index) {
        if (const LayoutSpan& span = getSpan(index); span.isFixed())
            slack -= span.minimum;
        else
            ++flexible;
    }
    // A slack of 90 with one fixed child of 30 and two flexible ones gives (90 - 30) / 2 = 30
    // each. A negative slack gives a negative share, which shrinks them.
    return flexible == 0 ? 0 : slack / flexible;
}

LayoutGroup::Gaps LayoutGroup::alignInSequence(Length share)
{
    if (mAlignment == Alignment::Fill) {
        Length shift = 0;
        for (std::size_t index = 0; index < mItems.size(); ++index) {
            // Moves the child by what those before it have grown or shrunk, so the order of the
            // loop matters.
            offsetItem(index, shift);
            LayoutSpan& span = getSpan(index);
            const Length oldSize = span.size;
            const Length target = span.isFixed() ? oldSize : oldSize + share;
            span.fill(target);
            shift += span.size - oldSize;
            // fill() may stop short of the target or beyond it. A child of 40 with a share of 30
            // that ends at 60 shifts the next ones by 20 and takes 10 off the extent.
            mExtent += span.size - target;
        }
    }
    return {toLength(getSpan(0).outset.start), toLength(getLastSpan().outset.end)};
}

LayoutGroup::Gaps LayoutGroup::alignInParallel()
{
    // Starting from the gaps means that outsets which fit into them ask for no overflow.
    Gaps needed = mGaps;
    for (std::size_t index = 0; index < mItems.size(); ++index) {
        alignInParallel(index);
        const LayoutSpan& span = getSpan(index);
        needed.leading = std::max(needed.leading, toLength(span.outset.start - span.position));
        needed.trailing = std::max(needed.trailing, toLength(span.getEnd() + span.outset.end) - mExtent);
    }
    return needed;
}

void LayoutGroup::alignInParallel(std::size_t index)
{
    LayoutSpan& span = getSpan(index);
    if (mAlignment == Alignment::Fill) {
        span.fill(mExtent);
        // A child that can't become as small as the extent widens it for the children after it.
        mExtent = std::max(mExtent, span.size);
    }

    const Length room = mExtent - span.size;
    if (isEndAligned(mAlignment))
        offsetItem(index, room);
    else if (mAlignment == Alignment::Center || mAlignment == Alignment::Fill)
        offsetItem(index, room / 2);
}

// With a gap of 10 and a need of 14 the overflow is 4: the children move by 4 at the leading side
// and the extent grows to match. A side whose need fits into its gap keeps the overflow that it
// had.
void LayoutGroup::reserveOverflow(Gaps needed)
{
    if (needed.leading > mGaps.leading)
        mOverflow.leading = needed.leading - mGaps.leading;
    if (needed.trailing > mGaps.trailing)
        mOverflow.trailing = needed.trailing - mGaps.trailing;
    moveTo(mOverflow.leading);
    mExtent += mOverflow.leading + mOverflow.trailing;
}

void LayoutGroup::offsetItem(std::size_t index, Length delta)
{
    LayoutSpan& span = getSpan(index);
    span.position += delta;
    // Moving back stops at the previous child's end plus the spacing: if that child ends at 50 and
    // the spacing is 8, the position stays at 58 or more. The first child and those of a parallel
    // group stop at the leading gap.
    if (delta < 0) {
        const Length floor =
            mSequential && index > 0 ? getSpan(index - 1).getEnd() + mSpacing : mGaps.leading;
        span.position = std::max(span.position, floor);
    }
}

} // namespace Quorvel
