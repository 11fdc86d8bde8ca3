#pragma once

#include "qelcore/utility/Unicode.h"

#include <array>
#include <cstdint>
#include <variant>

namespace qelcore::config {

/// What stands for a placeholder in the text of an error: nothing, a number or a text.
using ReplacementValue = std::variant<std::monostate, std::int64_t, std::uint64_t, double, WideString>;

/// The values for "^1" to "^4".
using ReplacementValues = std::array<ReplacementValue, 4>;

} // namespace qelcore::config
