#include "elements/layout/passes/Packing.h"

namespace Quorvel {

namespace {

void packAlong(LayoutItems& items, Axis axis, const LayoutSettings& settings)
{
    Length position = toLength(settings.margins[axis].start);
    for (LayoutItem& item : items) {
        item.spans[axis].position = position;
        position += item.spans[axis].fullSize + settings.spacing;
    }
}

void alignAcross(LayoutSpan& span, Length extent)
{
    if (span.alignment == Alignment::Center)
        span.position += (extent - span.fullSize) / 2;
    else if (isEndAligned(span.alignment))
        span.position += extent - span.fullSize;
    else if (span.alignment == Alignment::Fill)
        span.fill(extent);
}

} // namespace

Lengths getPackedExtent(const LayoutItems& items, const LayoutSettings& settings)
{
    Lengths extent;
    for (const Axis axis : kAxes) {
        for (const LayoutItem& item : items) {
            const Length size = item.spans[axis].size;
            extent[axis] = settings.isPacked(axis) ? extent[axis] + size : std::max(extent[axis], size);
        }
        if (settings.isSequential(axis) && !items.empty())
            extent[axis] += (std::ssize(items) - 1) * settings.spacing;
    }
    return extent;
}

void positionChildrenV2(LayoutItems& items, const LayoutSettings& settings, Lengths content)
{
    for (const Axis axis : kAxes) {
        if (settings.isPacked(axis)) {
            packAlong(items, axis, settings);
            continue;
        }
        for (LayoutItem& item : items) {
            item.spans[axis].position = toLength(settings.margins[axis].start);
            if (settings.orientation != Orientation::None)
                alignAcross(item.spans[axis], content[axis]);
        }
    }
}

void measureChildOverlaps(ElementBase::Children children, LayoutSettings& settings)
{
    Insets previous;
    for (const Ref<ElementBase>& child : children) {
        const Insets outset = toInsets(child->getOutset());
        for (const Axis axis : kAxes) {
            const bool follows = settings.isPacked(axis) && child != children.front();
            const bool precedes = settings.isPacked(axis) && child != children.back();
            Sides& margins = settings.margins[axis];
            if (!follows)
                margins.start = std::max(margins.start, outset[axis].start);
            if (!precedes)
                margins.end = std::max(margins.end, outset[axis].end);
            if (follows && precedes)
                settings.spacing =
                    std::max(settings.spacing, toLength(previous[axis].end + outset[axis].start));
        }
        previous = outset;
    }
}

} // namespace Quorvel
