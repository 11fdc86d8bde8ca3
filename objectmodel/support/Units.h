#pragma once

#include "quorvel/Types.h"

#include <concepts>

namespace Quorvel {

template <class T>
concept Measure = std::same_as<T, Size> || std::same_as<T, Location> || std::same_as<T,
    Rect> || std::same_as<T, double> || std::same_as<T, int>;

/// Scripts measure in logical units and widgets in device units. The two are the same size, since the toolkit
/// scales for the screen's density itself; these mark where a measure crosses from one side to the other.
template <Measure T>
constexpr T toDeviceUnits(const T& logical)
{
    return logical;
}

template <Measure T>
constexpr T toLogicalUnits(const T& device)
{
    return device;
}

} // namespace Quorvel
