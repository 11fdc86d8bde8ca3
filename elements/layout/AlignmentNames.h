#pragma once

#include "quorvel/Alignment.h"
#include "quorvel/Types.h"

#include <optional>

namespace Quorvel {

/// The name in capitals, as in `Quorvel.Alignment`; empty for Alignment::None.
String getAlignmentName(Alignment alignment);
/// Letter case does not matter.
std::optional<Alignment> findAlignment(const String& name);
/// The alignment that a script means by a name or by one of the constants; nothing for any other value.
std::optional<Alignment> toAlignment(const Variant& value);

} // namespace Quorvel
