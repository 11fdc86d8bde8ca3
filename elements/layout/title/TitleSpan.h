#pragma once

#include "elements/layout/Axis.h"

#include <optional>

namespace Quorvel {

/// The sizes of a title and its control on one axis, and the rules that place them there.
struct TitleSpan {
    struct Positions {
        double title;
        double control;
        /// The extent of the two with the margins.
        double total;
    };

    /// Each of these centres the pair when more than its total is `available`.
    Positions placeInSequence(bool titleFirst, double available) const;
    /// A title that is the larger has the control centred on it. Otherwise it is aligned with the control; in
    /// the centre, `titleOffset` is where it starts on the control.
    Positions placeInParallel(Alignment alignment, std::optional<double> titleOffset, double available) const;

    double title;
    double control;
    double spacing;
    Sides margins;
};

} // namespace Quorvel
