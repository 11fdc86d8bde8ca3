/*
 * Arranges a container's children along one axis. The constructor sorts them into runs of equal
 * alignment, gives each run its gaps and measures it; getExtent() and getOverflow() then report
 * what the runs need, and positionGroups() places them. On a sequential axis the groups follow one
 * another, while on any other axis each has the whole content area to itself. The spans inside the
 * caller's items hold the results, so groups and items share that state.
 */
#include "elements/layout/passes/AxisLayout.h"

#include "elements/layout/AlignmentNames.h"
#include "elements/layout/passes/AlignmentOrder.h"

namespace Quorvel {

AxisLayout::AxisLayout(LayoutItems& items, Axis axis, const LayoutSettings& settings)
    : mSequential(settings.isSequential(axis))
    , mSpacing(settings.spacing)
    , mMargins{toLength(settings.margins[axis].start), toLength(settings.margins[axis].end)}
{
    // The gaps need the final list of groups, since they depend on which is first and last, and
    // measuring compares outsets with the gaps.
    groupByAlignment(items, axis, settings);
    assignGaps();
    measureGroups();
}

void AxisLayout::groupByAlignment(LayoutItems& items, Axis axis, const LayoutSettings& settings)
{
    AlignmentOrder order(axis, settings.leftToRight);
    for (LayoutItem& item : items) {
        LayoutSpan& span = item.spans[axis];
        // advanceTo() runs for the first child too, so that the order moves on. A later child that
        // doesn't fit takes over the previous group's alignment: Right followed by Left, read left
        // to right, makes both Right.
        if (mSequential && !order.advanceTo(span.alignment) && !mGroups.empty()) {
            if (settings.strict)
                throw RuntimeError(kQvError_BadAlignmentCombination, getAlignmentName(span.alignment));
            span.alignment = mGroups.back().getAlignment();
        }

        const bool continuesRun = !mGroups.empty() && mGroups.back().getAlignment() == span.alignment;
        // Children of a stack don't line up with each other, so there each gets a group of its
        // own, even with equal alignments.
        if (continuesRun && settings.orientation != Orientation::Stack)
            mGroups.back().extend();
        else
            mGroups.emplace_back(item, axis, span.alignment, mSequential, mSpacing);
    }
}

void AxisLayout::assignGaps()
{
    for (LayoutGroup& group : mGroups) {
        const bool follows = mSequential && &group != &mGroups.front();
        const bool precedes = mSequential && &group != &mGroups.back();
        // Three groups in sequence get {margin, spacing}, {spacing, spacing} and {spacing,
        // margin}.
        group.setGaps({follows ? mSpacing : mMargins.leading, precedes ? mSpacing : mMargins.trailing});
    }
}

void AxisLayout::measureGroups()
{
    for (LayoutGroup& group : mGroups)
        group.arrange();
}

Length AxisLayout::getExtent() const
{
    Length extent = 0;
    for (const LayoutGroup& group : mGroups) {
        if (mSequential)
            extent += group.getExtent() + (&group == &mGroups.back() ? 0 : mSpacing);
        else
            extent = std::max(extent, group.getExtent());
    }
    return extent;
}

Sides AxisLayout::getOverflow() const
{
    if (mGroups.empty())
        return {};
    return {static_cast<double>(mGroups.front().getOverflow().leading),
        static_cast<double>(mGroups.back().getOverflow().trailing)};
}

// moveTo() adds to the positions that arrange() left, so measureGroups() must run again before
// another call; otherwise groups that don't fill are shifted twice. The result can exceed the
// extent when the groups don't fit.
Length AxisLayout::positionGroups(Length extent)
{
    if (mGroups.empty())
        return extent;

    const Middle middle = findMiddle(extent);
    Length earliest = mMargins.leading;
    Length used = 0;
    for (LayoutGroup& group : mGroups) {
        if (group.getAlignment() == Alignment::Fill)
            group.arrange(middle.room);
        // On a sequential axis a group can't start before the previous one's end and gap, so
        // groups that lack room are pushed on instead of overlapping.
        const Length position = std::max(findPosition(group, extent, middle), earliest);
        group.moveTo(position);

        const Length end = position + group.getExtent() + group.getGaps().trailing;
        if (mSequential)
            used = earliest = end;
        else
            used = std::max(used, end);
    }
    return used - mMargins.leading - mMargins.trailing;
}

// With a leading margin of 10, an extent of 200, spacing 8 and groups of 50 at the start, 40 in
// the centre and 30 at the end, the middle runs from 10 + 50 + 8 = 68 to 210 - 30 - 8 = 172, so
// the room is 104.
AxisLayout::Middle AxisLayout::findMiddle(Length extent) const
{
    Middle middle{mMargins.leading, mMargins.leading + extent, extent};
    if (!mSequential)
        return middle;

    const Length spacing = mGroups.size() > 1 ? mSpacing : 0;
    for (const LayoutGroup& group : mGroups) {
        if (isStartAligned(group.getAlignment())) {
            middle.start += group.getExtent() + spacing;
        } else if (isEndAligned(group.getAlignment())) {
            // With nothing in the middle, the group at the start has counted the one gap that there is.
            const bool hasOwnGap = mGroups.size() > 2 || middle.start == mMargins.leading;
            middle.end -= group.getExtent() + (hasOwnGap ? spacing : 0);
        }
    }
    middle.room = std::max<Length>(middle.end - middle.start, 0);
    return middle;
}

Length AxisLayout::findPosition(const LayoutGroup& group, Length extent, const Middle& middle) const
{
    const Alignment alignment = group.getAlignment();
    if (isEndAligned(alignment))
        return mMargins.leading + extent - group.getExtent();
    if (alignment == Alignment::Fill)
        return middle.start;
    if (alignment != Alignment::Center)
        return mMargins.leading;

    // In that example the centred group lands at 68 + (104 - 40) / 2 = 100. One that is larger
    // than the room would stick out on both sides, so it starts where the middle does.
    const Length centred = middle.start + (middle.room - group.getExtent()) / 2;
    const bool fits = centred >= middle.start && centred + group.getExtent() <= middle.end;
    return fits ? centred : middle.start;
}

} // namespace Quorvel
