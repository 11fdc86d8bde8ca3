#pragma once

#include "elements/layout/passes/LayoutItem.h"
#include "elements/layout/passes/LayoutSettings.h"

namespace Quorvel {

// Both steps run the layouts of child containers, and so may run script code. A child that this removes is
// passed over, and one that it adds waits for the next pass.

/// One item for each child, at the size that the child has or prefers.
LayoutItems measureChildren(ElementBase& container, const LayoutSettings& settings);

/// Stores each child's location and size, and lets a child container adapt to its size.
void applyChildBounds(const LayoutItems& items, const LayoutSettings& settings);

} // namespace Quorvel
