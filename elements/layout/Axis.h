#pragma once

#include "quorvel/Alignment.h"
#include "quorvel/Types.h"

namespace Quorvel {

enum class Axis { Horizontal, Vertical };

inline constexpr Axis kAxes[] = {Axis::Horizontal, Axis::Vertical};

/// One value for each axis, so that a rule that holds for both is written once.
template <class T>
struct PerAxis {
    T horizontal = T();
    T vertical = T();

    T& operator[](Axis axis) { return axis == Axis::Horizontal ? horizontal : vertical; }
    const T& operator[](Axis axis) const { return axis == Axis::Horizontal ? horizontal : vertical; }
    bool operator==(const PerAxis&) const = default;
};

/// Room on the two sides of something: left and right, or top and bottom.
struct Sides {
    double start = 0;
    double end = 0;

    double sum() const { return start + end; }
    bool operator==(const Sides&) const = default;
};

using Insets = PerAxis<Sides>;

inline Insets toInsets(const Rect& rect)
{
    return {{rect.left, rect.right}, {rect.top, rect.bottom}};
}

inline Rect toRect(const Insets& insets)
{
    return {insets.horizontal.start, insets.vertical.start, insets.horizontal.end, insets.vertical.end};
}

constexpr bool isStartAligned(Alignment alignment)
{
    return alignment == Alignment::Left || alignment == Alignment::Top;
}

constexpr bool isEndAligned(Alignment alignment)
{
    return alignment == Alignment::Right || alignment == Alignment::Bottom;
}

} // namespace Quorvel
