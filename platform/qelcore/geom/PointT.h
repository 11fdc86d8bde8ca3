/*
 * Holds a pair of coordinates, zero by default and compared exactly, even as floats.
 */
#pragma once

namespace qelcore::geom {

template <typename T>
struct PointT {
    T x{};
    T y{};

    bool operator==(const PointT&) const = default;
};

using Point = PointT<int>;
using PointF = PointT<float>;

} // namespace qelcore::geom
