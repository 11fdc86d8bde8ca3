#pragma once

#include "elements/layout/passes/LayoutItem.h"
#include "elements/layout/passes/LayoutSettings.h"

namespace Quorvel {

/// What the children need when they are packed one after the other, without the margins.
Lengths getPackedExtent(const LayoutItems& items, const LayoutSettings& settings);

/// Packs the children from the start of the main axis, and aligns them in `content` on the other axes only.
void positionChildrenV2(LayoutItems& items, const LayoutSettings& settings, Lengths content);

/// Widens the settings' margins and spacing to what the children's outsets need.
void measureChildOverlaps(ElementBase::Children children, LayoutSettings& settings);

} // namespace Quorvel
