#pragma once

#include "elements/layout/passes/Length.h"
#include "objectmodel/ElementBase.h"

#include <vector>

namespace Quorvel {

/// What a pass knows of one child on one axis.
struct LayoutSpan {
    Alignment alignment = Alignment::None;
    /// Only a child at the start of the cross axis has one.
    Length indent = 0;
    /// How far the child paints beyond its bounds.
    Sides outset;
    /// The part of a group that may lie in its parent's margins and spacing.
    Sides overlap;
    Length minimum = 0;
    Length maximum = 0;
    Length position = 0;
    /// The size to store, and the size to work with, which lacks the overlap.
    Length fullSize = 0;
    Length size = 0;

    Length getEnd() const { return position + size; }
    bool isFixed() const { return minimum == maximum; }

    /// The minimum wins over a smaller maximum.
    Length clamp(Length length) const { return length < minimum ? minimum : std::min(length, maximum); }

    /// Comes as close to the size `target` as the limits allow.
    void fill(Length target)
    {
        const Length hidden = toLength(overlap.sum());
        fullSize = target < minimum || target > maximum ? clamp(target) : target + hidden;
        size = fullSize - hidden;
    }
};

/// One child, for the length of a pass.
struct LayoutItem {
    Ref<ElementBase> element;
    PerAxis<LayoutSpan> spans{};
    /// The child is a container that a pass in LayoutMode::Fill has just left as it was; see LayoutChanges.
    bool settled = false;

    bool isContainer() const { return element->hasFlag(kQvElementFlag_Container); }
    bool fills() const
    {
        return spans.horizontal.alignment == Alignment::Fill || spans.vertical.alignment == Alignment::Fill;
    }
};

using LayoutItems = std::vector<LayoutItem>;

} // namespace Quorvel
