#pragma once

#include <concepts>
#include <limits>

namespace ZtCore {

/// Truncates toward zero. What does not fit becomes the nearest limit, and NaN becomes 0: a plain cast of a
/// script's number is undefined behaviour.
template <std::integral Integer = int>
constexpr Integer truncateTo(double number)
{
    using Limits = std::numeric_limits<Integer>;
    if (number >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (number > static_cast<double>(Limits::min()))
        return static_cast<Integer>(number);
    return number < 0 ? Limits::min() : 0;
}

} // namespace ZtCore
