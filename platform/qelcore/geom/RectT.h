/*
 * Holds a corner and an extent, not four edges: the right edge is x + width.
 */
#pragma once

#include "qelcore/geom/PointT.h"

namespace qelcore::geom {

template <typename T>
struct RectT {
    T x{};
    T y{};
    T width{};
    T height{};

    bool operator==(const RectT&) const = default;
};

using Rect = RectT<int>;
using RectF = RectT<float>;

} // namespace qelcore::geom
