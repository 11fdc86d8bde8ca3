#pragma once

#include "quorvel/UIFont.h"

namespace Quorvel {

/// What a script or a host has said of a font. A family that is the name of an application font stands for
/// that font's family, style and size. The functions throw for a description that they cannot read.
struct FontDescription {
    static constexpr double kDefaultSize = 10;

    String family;
    String substitute;
    /// A number or a name, as it was given; see toFontStyle().
    Variant style;
    double size = kDefaultSize;

    static FontDescription mapFamilyNameToAppFont(const String& family);
    /// From "family||substitute-style:size", of which only the family is required.
    static FontDescription parseFontDescString(const String& text);
    /// From the properties `family`, `substitute`, `style` and `size`, of which only the first is required.
    static FontDescription parseFontDescObject(LiveObject& object);
    /// From the arguments of `newFont`: a text or an object, then either a size, or a style and a size.
    static FontDescription fromArguments(const Array& arguments);
};

/// The bits of UIFont::Style for a number or for a name in any letter case. Throws for anything else.
unsigned toFontStyle(const Variant& style);

} // namespace Quorvel
