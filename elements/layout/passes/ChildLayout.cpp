/*
 * Reads a container's children into layout items and later writes the computed bounds back.
 * Measuring fills each item's spans with alignment, limits, size and outsets, first running a
 * child container's own layout where its size depends on that. Applying takes positions and full
 * sizes from the same spans, stores them and lets child containers adapt. The item's settled flag
 * links the two steps: it records that a filling pass changed nothing while measuring, so that it
 * needn't be repeated. Both steps go through unlessRemoved(), because nested layouts can remove
 * children.
 */
#include "elements/layout/passes/ChildLayout.h"

#include "elements/layout/passes/AlignmentParsing.h"
#include "elements/layout/passes/ElementGeometry.h"
#include "elements/layout/passes/LayoutChanges.h"
#include "objectmodel/components/GeometryProperties.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Point.h"

namespace Quorvel {

namespace {

template <class Value>
Ref<Value> readChildValue(ElementBase& child, int id)
{
    Variant value;
    Error error;
    child.get(id, value, &error);
    // The type of the value decides, not the code that get() returns; a value of another type
    // counts as a failure as well.
    if (Value* object = value.as<Value>())
        return object;
    throw RuntimeError(kQvError_General,
        String::print("cannot get value of %s property for %ls: %ls", child.getNameForID(id), child.getType(),
            error.getFullText()));
}

Lengths readChildSize(ElementBase& child, int id)
{
    return toLengths(readChildValue<Dimension>(child, id)->getSize());
}

/// Every child's limits and preferred size are read and none is kept, so where the element's own geometry
/// serves the id they come without the objects that a script is handed, or binding one to its property. When
/// that fails, get() is asked after all, so that the failure is reported as ever.
template <class Read>
Lengths readChildGeometry(ElementBase& child, int id, Read read)
{
    const auto* geometry = dynamic_cast<const GeometryProperties*>(child.getComponent(id));
    // A missing component, an invalid child, the hidden flag, an empty result and a caught error
    // all end in the same fallback below.
    if (geometry && child.isValid() && !child.hasFlag(kQvElementFlag_HasHidden)) {
        try {
            if (const std::optional<Size> size = read(*geometry))
                return toLengths(*size);
        } catch (const RuntimeError&) {
        }
    }
    return readChildSize(child, id);
}

Lengths readChildLimit(ElementBase& child, int id)
{
    return readChildGeometry(
        child, id, [&](const GeometryProperties& geometry) { return geometry.readLimit(child, id); });
}

Lengths readChildPreferredSize(ElementBase& child)
{
    return readChildGeometry(child, kQvProperty_PreferredSize,
        [&](const GeometryProperties& geometry) { return std::optional(geometry.readPreferredSize(child)); });
}

/// Whatever goes wrong with a child that was removed on the way is of no concern to its former siblings.
template <class Step>
void unlessRemoved(const LayoutItem& item, Step step)
{
    try {
        // Checked before the step, since a sibling's layout may have removed the child, and again
        // after an error, since the step itself may have. Errors of a child that is still alive
        // are passed on.
        if (item.element->isAlive())
            step();
    } catch (const RuntimeError&) {
        if (item.element->isAlive())
            throw;
    }
}

void layOutChild(const LayoutItem& item, LayoutMode mode, bool strict)
{
    runOrThrow([&](Error* error) { return callLayoutMethod(*item.element, mode, strict, error); });
}

// The child's own value wins over the container's alignChildren. The container's alignments are
// handed on as the fallback, which matters in a stack when the child's name suits neither axis.
void readAlignment(LayoutItem& item, const LayoutSettings& settings, Alignments alignments)
{
    if (const Variant own = item.element->read(kQvProperty_Alignment); own.isDefined())
        alignments = parseAlignment(own, settings, alignments);
    for (const Axis axis : kAxes) {
        item.spans[axis].alignment = alignments[axis];
        // An indent is measured from the start edge, so a centred, filling or end-aligned child
        // keeps none, and neither does the axis along which children follow one another.
        if (settings.isCrossAxis(axis) && isStartAligned(alignments[axis]))
            item.spans[axis].indent = item.element->read(kQvProperty_Indent).getUInteger();
    }
}

void readLocation(LayoutItem& item)
{
    const Location location = readChildValue<Point>(*item.element, kQvProperty_Location)->getXY();
    item.spans.horizontal.position = location.x;
    item.spans.vertical.position = location.y;
}

void readLimits(LayoutItem& item)
{
    const Lengths minimum = readChildLimit(*item.element, kQvProperty_MinimumSize);
    const Lengths maximum = readChildLimit(*item.element, kQvProperty_MaximumSize);
    for (const Axis axis : kAxes) {
        item.spans[axis].minimum = minimum[axis];
        item.spans[axis].maximum = maximum[axis];
    }
}

// How the size is found depends on the mode. A child container is laid out first unless the mode
// is Resize, and then reports its preferred size unless the mode is Automatic. In the other cases
// a size that is already set wins, and the preferred size serves when there is none.
Lengths findNaturalSize(LayoutItem& item, const LayoutSettings& settings)
{
    ElementBase& child = *item.element;
    if (item.isContainer() && settings.mode != LayoutMode::Resize) {
        // Takes its snapshot of the counter on construction, so it must exist before the child's
        // layout runs.
        const LayoutChanges changes;
        layOutChild(item, settings.mode, settings.strict);
        // Set for a Fill pass that noted no change; applyBounds() may then leave out the second
        // pass if the child's size stays the same too.
        item.settled = settings.mode == LayoutMode::Fill && !changes.any();
        if (settings.mode != LayoutMode::Automatic)
            return readChildPreferredSize(child);
    }

    const std::optional<Size> size = readSize(child, kQvProperty_Size);
    if (size)
        return toLengths(*size);
    return readChildPreferredSize(child);
}

/// A container without content still shows some of its frame.
void keepRoomForFrame(LayoutItem& item, Lengths natural)
{
    const Lengths frame = toLengths(item.element->getFrameSize({}));
    for (const Axis axis : kAxes) {
        // With a frame of 20, a natural width of 0 becomes 10 before clamping, while a natural
        // width of 12 is left alone.
        if (const Length half = frame[axis] / 2; half > natural[axis])
            item.spans[axis].size = item.spans[axis].clamp(half);
    }
}

// The overlap replaces the outset from getOutset() and is taken off the size, so that siblings are
// spaced by the child's inner edges. A size of 100 with overlaps of 3 and 5 becomes 92 before
// clamping. Without a rectangle, size and outset stay as they are.
void readMarginOverlap(LayoutItem& item)
{
    const Variant value = item.element->read(getMarginOverlapName());
    if (!value.getRect())
        return;

    const Insets overlap = toInsets(*value.getRect());
    for (const Axis axis : kAxes) {
        LayoutSpan& span = item.spans[axis];
        span.overlap = span.outset = overlap[axis];
        span.size = span.clamp(span.size - toLength(span.overlap.sum()));
    }
}

void measureChild(LayoutItem& item, const LayoutSettings& settings, Alignments alignments)
{
    readAlignment(item, settings, alignments);
    if (settings.mode == LayoutMode::Resize)
        readLocation(item);
    readLimits(item);

    // Comes before the outset and the overlap are read, because it can run the child's own layout,
    // which may change both.
    const Lengths natural = findNaturalSize(item, settings);
    const Insets outset = toInsets(item.element->getOutset());
    for (const Axis axis : kAxes) {
        item.spans[axis].fill(natural[axis]);
        item.spans[axis].outset = outset[axis];
    }

    if (!item.isContainer())
        return;
    // One empty axis is enough to check both. This has to follow fill(), whose size it replaces.
    if (natural.horizontal == 0 || natural.vertical == 0)
        keepRoomForFrame(item, natural);
    readMarginOverlap(item);
}

void applyBounds(const LayoutItem& item, const LayoutSettings& settings)
{
    ElementBase& child = *item.element;
    const auto& [horizontal, vertical] = item.spans;
    const auto start = [](const LayoutSpan& span) {
        // Moves back out by the overlap that measuring took off: a position of 20 with an overlap
        // of 3 is stored as 17.
        return narrow(span.position - toLength(span.overlap.start));
    };
    // A plain point: the element makes the object that it keeps.
    const Variant location = ZtCore::Point{double(start(horizontal)), double(start(vertical))};
    runOrThrow([&](Error* error) { return child.put(kQvProperty_Location, location, error); });
    // The size is stored before the child's layout is called, so that the layout works with the
    // new one.
    const bool resized = writeSize(child, kQvProperty_Size, toSize({horizontal.fullSize, vertical.fullSize}));

    if (!item.isContainer())
        return;
    if (settings.mode == LayoutMode::Resize)
        runOrThrow([&](Error* error) { return callResizeMethod(child, settings.strict, error); });
    else if (item.fills() && (resized || !item.settled))
        layOutChild(item, LayoutMode::Fill, settings.strict);
}

} // namespace

LayoutItems measureChildren(ElementBase& container, const LayoutSettings& settings)
{
    LayoutItems items;
    if (!container.hasChildren())
        return items;

    // The list is copied before any child is measured, since a nested layout may run a script that
    // adds or removes children during the loop.
    items.reserve(container.getChildren().size());
    for (const Ref<ElementBase>& child : container.getChildren())
        items.push_back({child});

    const Alignments alignments =
        parseAlignment(readRequired(container, kQvProperty_AlignChildren), settings);
    for (LayoutItem& item : items)
        unlessRemoved(item, [&] { measureChild(item, settings, alignments); });
    // Done after the loop, as measuring a later child may have removed one that was already
    // measured. What remains is the list that the groups are formed from.
    std::erase_if(items, [](const LayoutItem& item) { return !item.element->isAlive(); });
    return items;
}

void applyChildBounds(const LayoutItems& items, const LayoutSettings& settings)
{
    for (const LayoutItem& item : items)
        unlessRemoved(item, [&] { applyBounds(item, settings); });
}

} // namespace Quorvel
