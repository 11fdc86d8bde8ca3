#pragma once

#include "quorvel/Truncation.h"
#include "quorvel/Types.h"

#include <optional>

namespace Quorvel {

class UIFont;
class UIWidgetGState;

/// The ellipsis character if the state's font has it, else three full stops.
String getEllipsis(UIWidgetGState& state);

/// As much of the text as fits the width. Where nothing does, the ellipsis remains, at the end with as many
/// characters before it as it has itself. Nothing for an empty text, a width of 0 or Truncation::Unset.
std::optional<String> truncateText(
    const String& text, int maximumWidth, ElementBase& element, UIFont& font, Truncation mode);

/// The size of the element's `text`, or of `fallback` while that is empty; see measureTextSize().
Size measureElementText(ElementBase& element, const String& fallback, bool multiline);

/// The size of the text in the element's font. A count of `characters` above 0 decides the width. A single
/// line ends at the first line break; several lines wrap. 0 by 0 for an element without a font.
Size measureTextSize(ElementBase& element, int characters, const String& text, bool multiline);

} // namespace Quorvel
