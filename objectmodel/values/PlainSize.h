#pragma once

#include "quorvel/Types.h"

#include <optional>

namespace Quorvel {

/// A complete size as an element keeps it until a script reads it: two numbers, not yet the Dimension that
/// the script will then hold. Only the property's id tells it from a point.
Variant makePlainSize(Size size);

/// The numbers of a stored size in either form; nothing for any other value.
std::optional<Size> readStoredSize(const Variant& value);

} // namespace Quorvel
