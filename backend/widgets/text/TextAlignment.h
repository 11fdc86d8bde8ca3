#pragma once

#include "qelui/penrake/Penrake.h"
#include "quorvel/Types.h"

namespace Quorvel {

/// What a value of `justify` means; a word that is not known means left.
inline qelui::penrake::TextAlignment toHostAlignment(const String& justify)
{
    using enum qelui::penrake::TextAlignment;
    return justify == "center" ? Center : justify == "right" ? Right : Left;
}

} // namespace Quorvel
