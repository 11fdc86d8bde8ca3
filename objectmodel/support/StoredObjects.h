#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// Binds a live object to the property that it was read from, so that writing one of its members writes the
/// property. Returns the value, whatever it is.
Variant bindToProperty(Variant value, LiveObject& owner, int id);

/// Makes `replacement` differ from the object that the element holds for `id`, so that storing it counts as a
/// change. The numbers alone cannot tell: a script may have changed the old object in place.
void setNextObjectID(ElementBase& element, int id, LiveObject& replacement);

} // namespace Quorvel
