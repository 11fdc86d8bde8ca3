#pragma once

#include "elements/layout/Axis.h"
#include "ztcore/values/Numbers.h"

#include <cstdint>

namespace Quorvel {

/// A coordinate or an extent during a pass. Each input fits 32 bits, so no sum over the children overflows.
using Length = std::int64_t;
using Lengths = PerAxis<Length>;

/// Margins and outsets lose their fraction wherever they meet a length.
inline Length toLength(double number)
{
    return ZtCore::truncateTo<Length>(number);
}

inline Lengths toLengths(Size size)
{
    return {size.width, size.height};
}

/// The nearest value that a property can hold.
inline int narrow(Length length)
{
    return ZtCore::truncateTo(static_cast<double>(length));
}

inline Size toSize(Lengths lengths)
{
    return {narrow(lengths.horizontal), narrow(lengths.vertical)};
}

} // namespace Quorvel
