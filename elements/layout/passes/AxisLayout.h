#pragma once

#include "elements/layout/passes/LayoutGroup.h"
#include "elements/layout/passes/LayoutSettings.h"

namespace Quorvel {

/// All children of a container on one axis, in groups by their alignment.
class AxisLayout {
public:
    /// Forms the groups and measures them. A child whose alignment is out of order joins the group before it,
    /// or throws in a strict pass. The items must outlive this object.
    AxisLayout(LayoutItems& items, Axis axis, const LayoutSettings& settings);

    /// Gives each group its natural extent again.
    void measureGroups();
    /// What the groups need together, without the margins.
    Length getExtent() const;
    /// What the outsets need beyond the margins.
    Sides getOverflow() const;
    /// Places the measured groups in a content area of that extent, and returns how much of it they use.
    Length positionGroups(Length extent);

private:
    /// What is left for centred and filling groups.
    struct Middle {
        Length start;
        Length end;
        Length room;
    };

    void groupByAlignment(LayoutItems& items, Axis axis, const LayoutSettings& settings);
    void assignGaps();
    Middle findMiddle(Length extent) const;
    Length findPosition(const LayoutGroup& group, Length extent, const Middle& middle) const;

    std::vector<LayoutGroup> mGroups;
    bool mSequential;
    Length mSpacing;
    LayoutGroup::Gaps mMargins;
};

} // namespace Quorvel
