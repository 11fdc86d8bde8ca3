#pragma once

#include "elements/layout/LayoutCalls.h"
#include "elements/layout/passes/Length.h"

namespace Quorvel {

/// `None` stands for any text that names no orientation.
enum class Orientation { None, Row, Column, Stack };

/// The terms of one pass over one container.
struct LayoutSettings {
    /// Reads the container's properties, and throws when one is missing.
    static LayoutSettings read(ElementBase& container, LayoutMode mode, bool strict);

    /// Whether the children follow one another on the axis, with spacing between them.
    bool isSequential(Axis axis) const
    {
        return orientation == (axis == Axis::Horizontal ? Orientation::Row : Orientation::Column);
    }
    /// Whether the axis runs across a row or a column.
    bool isCrossAxis(Axis axis) const
    {
        return orientation == (axis == Axis::Horizontal ? Orientation::Column : Orientation::Row);
    }
    /// Packing takes a container without an orientation for a column.
    bool isPacked(Axis axis) const
    {
        return isSequential(axis) || (orientation == Orientation::None && axis == Axis::Vertical);
    }

    LayoutMode mode;
    bool strict;
    Orientation orientation;
    bool leftToRight;
    Length spacing;
    Insets margins;
};

} // namespace Quorvel
