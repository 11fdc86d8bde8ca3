#include "elements/layout/passes/LayoutPass.h"

#include "elements/layout/passes/AxisLayout.h"
#include "elements/layout/passes/ChildLayout.h"
#include "elements/layout/passes/ElementGeometry.h"
#include "elements/layout/passes/LayoutChanges.h"
#include "elements/layout/passes/Packing.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Margins.h"

namespace Quorvel {

namespace {

PerAxis<AxisLayout> groupBothAxes(LayoutItems& items, const LayoutSettings& settings)
{
    return {{items, Axis::Horizontal, settings}, {items, Axis::Vertical, settings}};
}

Ref<Margins> toMargins(const Insets& insets)
{
    using ZtCore::truncateTo;
    const Rect rect = toRect(insets);
    return makeRef<Margins>(
        truncateTo(rect.left), truncateTo(rect.top), truncateTo(rect.right), truncateTo(rect.bottom));
}

} // namespace

LayoutPass::LayoutPass(ElementBase& container, LayoutMode mode, bool strict)
    : mContainer(container)
    , mSettings(LayoutSettings::read(container, mode, strict))
{
}

void LayoutPass::layout()
{
    LayoutItems items = measureChildren(mContainer, mSettings);
    if (!items.empty()) {
        PerAxis<AxisLayout> axes = groupBothAxes(items, mSettings);
        const Lengths content =
            computeContainerSize({axes.horizontal.getExtent(), axes.vertical.getExtent()});
        for (const Axis axis : kAxes)
            axes[axis].positionGroups(content[axis]);
        applyChildBounds(items, mSettings);
        storePreferredSize(content);
        storeMarginOverlap({axes.horizontal.getOverflow(), axes.vertical.getOverflow()});
    }
    fitRecalculatedWindow();
}

void LayoutPass::layoutV2()
{
    updateMarginsAndSpacing();
    LayoutItems items = measureChildren(mContainer, mSettings);
    if (!items.empty()) {
        const Lengths content = computeContainerSize(getPackedExtent(items, mSettings));
        positionChildrenV2(items, mSettings, content);
        applyChildBounds(items, mSettings);
        storePreferredSize(content);
    }
    fitRecalculatedWindow();
}

void LayoutPass::resize()
{
    updateMarginsAndSpacing();
    const Lengths content = computeContainerSize({});
    if (content.horizontal == 0 || content.vertical == 0)
        return;
    LayoutItems items = measureChildren(mContainer, mSettings);
    if (getOccupiedExtent(items) == content)
        return;

    PerAxis<AxisLayout> axes = groupBothAxes(items, mSettings);
    Lengths needed;
    for (const Axis axis : kAxes) {
        needed[axis] = std::max(content[axis], axes[axis].positionGroups(content[axis]));
        if (needed[axis] != content[axis]) {
            axes[axis].measureGroups();
            axes[axis].positionGroups(needed[axis]);
        }
    }
    if (needed != content)
        storeSize(needed);
    applyChildBounds(items, mSettings);
}

void LayoutPass::updateMarginsAndSpacing()
{
    const LayoutSettings before = mSettings;
    measureChildOverlaps(mContainer.getChildren(), mSettings);
    if (mSettings.margins != before.margins) {
        LayoutChanges::note();
        mContainer.put(kQvProperty_Margins, toMargins(mSettings.margins));
    }
    if (mSettings.spacing != before.spacing) {
        LayoutChanges::note();
        mContainer.put(kQvProperty_Spacing, mSettings.spacing);
    }
}

Lengths LayoutPass::computeContainerSize(Lengths needed) const
{
    if (mSettings.mode == LayoutMode::Recalculate)
        return needed;

    // A size is binding, while a preferred size only sets a minimum.
    std::optional<Size> given = readSize(mContainer, kQvProperty_Size);
    if (given)
        needed = {};
    else if (mSettings.mode == LayoutMode::Automatic)
        given = readSize(mContainer, kQvProperty_PreferredSize);
    if (!given)
        return needed;

    const Lengths frame = toLengths(getFrameSize({}));
    for (const Axis axis : kAxes)
        needed[axis] = std::max(needed[axis], toLengths(*given)[axis] - frame[axis]);
    return needed;
}

Lengths LayoutPass::getOccupiedExtent(const LayoutItems& items) const
{
    Lengths extent;
    for (const LayoutItem& item : items) {
        for (const Axis axis : kAxes) {
            const Length end = item.spans[axis].getEnd() - toLength(mSettings.margins[axis].start);
            extent[axis] = std::max(extent[axis], end);
        }
    }
    return extent;
}

Size LayoutPass::getFrameSize(Lengths content) const
{
    for (const Axis axis : kAxes)
        content[axis] = toLength(content[axis] + mSettings.margins[axis].sum());
    return mContainer.getFrameSize(toSize(content));
}

Size LayoutPass::getSizeAround(Lengths content) const
{
    Size size = getFrameSize(content);
    if (const std::optional<Size> minimum = readSize(mContainer, kQvProperty_MinimumSize))
        size = {std::max(size.width, minimum->width), std::max(size.height, minimum->height)};
    if (const std::optional<Size> maximum = readSize(mContainer, kQvProperty_MaximumSize))
        size = {std::min(size.width, maximum->width), std::min(size.height, maximum->height)};
    return size;
}

void LayoutPass::storeSize(Lengths content)
{
    // A container that may not grow still has its children placed.
    mContainer.put(kQvProperty_Size, makeRef<Dimension>(getSizeAround(content)));
}

void LayoutPass::storePreferredSize(Lengths content)
{
    if (mContainer.isAlive())
        writeSize(mContainer, kQvProperty_PreferredSize, getSizeAround(content));
}

void LayoutPass::storeMarginOverlap(const Insets& overlap)
{
    if (overlap == Insets{} || !mContainer.isAlive() || mContainer.getClassName() != kQvGroupClassName)
        return;

    const Variant value = toRect(overlap);
    if (mContainer.read(getMarginOverlapName()) != value) {
        LayoutChanges::note();
        throwIfFailed(mContainer.putByName(getMarginOverlapName(), value));
    }
}

void LayoutPass::fitRecalculatedWindow()
{
    if (mSettings.mode != LayoutMode::Recalculate || mContainer.getClassName() != kQvWindowClassName)
        return;
    if (const std::optional<Size> preferred = readSize(mContainer, kQvProperty_PreferredSize))
        mContainer.put(kQvProperty_Size, makeRef<Dimension>(*preferred));
}

} // namespace Quorvel
