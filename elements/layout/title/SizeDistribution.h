#pragma once

#include "elements/layout/Axis.h"
#include "quorvel/TitleLayoutManager.h"

namespace Quorvel {

/// Divides a change of a widget's size on one axis between its title and its control. Growth first brings
/// each back to what it prefers, and the mode says who gets the rest.
struct SizeDistribution {
    /// For a title and a control that follow one another on the axis.
    void distributeShared(double delta);
    /// For a title and a control that can each use all of the axis.
    void distributeCommon(double delta);

    TitleLayoutManager::Mode mode;
    Axis axis;
    double title;
    double control;
    double preferredTitle;
    /// A control that prefers no size takes its first one for that.
    double preferredControl;
    /// The widget's new extent, and the one that it prefers.
    double extent;
    double preferredExtent;
    double margins;
    double spacing;

private:
    void growShared(double surplus);
    void shrinkShared(double deficit);
    void giveSurplus(double surplus);
};

} // namespace Quorvel
