#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

// An element's colours as scripts see them, for its enabled or its disabled look. All of these throw
// kQvError_BadObject for an element without a widget.

/// The element's brush or pen, else that of the nearest ancestor that has one, else undefined.
Variant getBackgroundColor(ElementBase& element, bool enabled);
Variant getForegroundColor(ElementBase& element, bool enabled);

/// Null stands for what the theme has for the element's class, which may be nothing.
void setBackgroundColor(ElementBase& element, const Variant& brush, bool enabled);
void setForegroundColor(ElementBase& element, const Variant& pen, bool enabled);

} // namespace Quorvel
