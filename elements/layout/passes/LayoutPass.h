#pragma once

#include "elements/layout/passes/LayoutItem.h"
#include "elements/layout/passes/LayoutSettings.h"

namespace Quorvel {

/// One pass over one container. It runs one of its three operations, which throw when they fail.
class LayoutPass {
public:
    /// The caller keeps the container for the length of the pass.
    LayoutPass(ElementBase& container, LayoutMode mode, bool strict);

    void layout();
    void layoutV2();
    void resize();

private:
    void updateMarginsAndSpacing();
    /// The content area that the container offers to children that need `needed`.
    Lengths computeContainerSize(Lengths needed) const;
    Lengths getOccupiedExtent(const LayoutItems& items) const;
    Size getFrameSize(Lengths content) const;
    /// The container's size around that content area, within its limits.
    Size getSizeAround(Lengths content) const;
    void storeSize(Lengths content);
    void storePreferredSize(Lengths content);
    void storeMarginOverlap(const Insets& overlap);
    void fitRecalculatedWindow();

    ElementBase& mContainer;
    LayoutSettings mSettings;
};

} // namespace Quorvel
