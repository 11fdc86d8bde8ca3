#pragma once

#include <algorithm>
#include <cmath>

namespace qelcore::geom {

/// The farthest that a coordinate lies from the origin. Sums of a few coordinates stay exact as floats.
inline constexpr int kMaxCoordinate = 1 << 22;

/// Brings any number into the range of coordinates. NaN becomes 0.
inline double ClampCoordinate(double value)
{
    return std::isnan(value) ? 0.0 : std::clamp<double>(value, -kMaxCoordinate, kMaxCoordinate);
}

/// Makes a whole coordinate of any number, truncating toward zero.
inline int TruncateCoordinate(double value)
{
    return static_cast<int>(ClampCoordinate(value));
}

} // namespace qelcore::geom
