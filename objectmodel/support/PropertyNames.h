#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// The name of the id's constant, such as "kQvProperty_Bounds", for diagnostics; empty for an id it does not
/// know.
String getPropertyConstantName(int id);

} // namespace Quorvel
