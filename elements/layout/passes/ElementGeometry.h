#pragma once

#include "elements/layout/passes/Length.h"
#include "objectmodel/ElementBase.h"

#include <optional>

namespace Quorvel {

/// Where a group tells its parent's layout how far its children paint beyond its margins. Made once, since
/// each pass reads it for every container.
const String& getMarginOverlapName();

/// Throws when the property is undefined.
Variant readRequired(ElementBase& element, int id);
/// Nothing when the property is undefined; throws when it is no Dimension.
std::optional<Size> readSize(ElementBase& element, int id);

/// Puts `size` or `preferredSize`, throws when that fails, and returns whether the value is another now.
bool writeSize(ElementBase& element, int id, Size size);

} // namespace Quorvel
