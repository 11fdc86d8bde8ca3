/*
 * Turns what a script gives as a font into a family, a substitute, a style and a size.
 * fromArguments() accepts a string or an object, with style and size optionally as arguments of
 * their own. The family is first looked up among the application's fonts, whose style and size
 * then serve as defaults that more specific parts replace. The style stays as it was given until
 * toFontStyle() turns it into bits.
 */
#include "elements/drawing/FontDescription.h"

#include "elements/drawing/FontStyleObject.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/QuorvelBase.h"

#include <charconv>
#include <cmath>

namespace Quorvel {

namespace {

using Text = std::u16string_view;

// Moves `text` past the prefix only on a match, so a failed attempt leaves it ready for the next
// one.
bool skip(Text& text, Text prefix)
{
    if (!text.starts_with(prefix))
        return false;
    text.remove_prefix(prefix.size());
    return true;
}

// The character that ends the part stays in `text` for skip() to test. If none is found, or `ends`
// is empty, all that is left is taken.
String takeUpTo(Text& text, Text ends)
{
    const Text taken = text.substr(0, text.find_first_of(ends));
    text.remove_prefix(taken.size());
    return taken;
}

/// Reads the family and the substitute, either of which ends at one of `separators`.
FontDescription parseFontFamilyName(Text& text, Text separators)
{
    // The bar is added to the separators so that the family stops before "||". Only the family is
    // mapped to an application font; the substitute is kept as written.
    auto description =
        FontDescription::mapFamilyNameToAppFont(takeUpTo(text, u"|" + std::u16string(separators)).trimmed());
    if (skip(text, u"||"))
        description.substitute = takeUpTo(text, separators).trimmed();
    return description;
}

/// Ignores what follows the number. Unlike atof, it takes a decimal point in every locale.
double parseSize(const String& text)
{
    const std::string digits = text.trimmed().encode();
    double size = 0;
    // from_chars does not accept a leading plus sign, so it is stepped over. "12pt" gives 12,
    // while text without a number leaves the size at 0, which is rejected below.
    std::from_chars(digits.data() + digits.starts_with('+'), digits.data() + digits.size(), size);
    if (!std::isfinite(size) || size <= 0)
        throw RuntimeError(kQvError_BadArgument, text);
    return size;
}

FontDescription describe(const Variant& value, bool hasSeparateStyle)
{
    if (value.isString()) {
        const String text = value.toString().trimmed();
        Text rest = text.view();
        // With a separate style the whole string is family and substitute, so "-" and ":" belong
        // to the name: "A-B" stays "A-B".
        return hasSeparateStyle ? parseFontFamilyName(rest, {}) : FontDescription::parseFontDescString(text);
    }
    const Ref<LiveObject> object = toLiveObject(value);
    if (!object)
        throw RuntimeError(kQvError_BadArgument, value);
    return FontDescription::parseFontDescObject(*object);
}

// Compares exactly, so the caller has to convert the name to upper case; the id of the row is the
// style itself.
unsigned findStyle(const String& name)
{
    for (const ZtCore::LivePropertyInfo& row : FontStyleObject::mPropertiesInfo) {
        if (name == row.name)
            return row.id;
    }
    throw RuntimeError(kQvError_BadFontStyle, name);
}

} // namespace

FontDescription FontDescription::mapFamilyNameToAppFont(const String& family)
{
    QuorvelBase* global = QuorvelBase::getInstance();
    const Variant fonts = global ? global->read("applicationFonts") : Variant();
    // Application fonts are looked up in lower case, so the case in which a script writes the name
    // does not matter.
    const Variant named = fonts.getLiveObject() ? fonts.getLiveObject()->read(family.toLower()) : Variant();
    if (const UIFont* font = named.as<UIFont>())
        return {font->getFontName(), {}, font->getStyle(), font->getFontSize()};
    return {family, {}, {}};
}

// "Serif||Sans-bold:12" gives the family "Serif", the substitute "Sans", the style "bold" and the
// size 12, unless "serif" names an application font. "Serif:12" has no style part and keeps the
// style from the mapping.
FontDescription FontDescription::parseFontDescString(const String& text)
{
    Text rest = text.view();
    FontDescription description = parseFontFamilyName(rest, u"-:");
    if (skip(rest, u"-"))
        description.style = takeUpTo(rest, u":");
    if (skip(rest, u":"))
        description.size = parseSize(rest);
    return description;
}

FontDescription FontDescription::parseFontDescObject(LiveObject& object)
{
    const Variant givenFamily = object.read("family");
    if (givenFamily.isUndefined())
        throw RuntimeError(kQvError_BadArgument, "family");

    // Comes first because it fills the whole description; the properties read below replace its
    // parts only where they are defined.
    FontDescription description = mapFamilyNameToAppFont(givenFamily.toString());
    if (const Variant value = object.read("substitute"); value.isDefined())
        description.substitute = value.toString();
    if (const Variant value = object.read("style"); value.isDefined())
        description.style = value;
    if (const Variant value = object.read("size"); value.isDefined())
        description.size = toFiniteNumber(value);
    return description;
}

FontDescription FontDescription::fromArguments(const Array& arguments)
{
    enum Argument { kDescription, kStyleOrSize, kSize };
    if (arguments.isEmpty())
        throw RuntimeError(kQvError_MissingArgument);

    // The count decides what the second argument means: of two it is the size, of three the style.
    // So ("Serif-bold:12", 14) keeps the style "bold" but gets the size 14.
    const bool hasSeparateStyle = arguments.length() > kSize;
    FontDescription description = describe(arguments[kDescription], hasSeparateStyle);
    if (hasSeparateStyle)
        description.style = arguments[kStyleOrSize];
    if (arguments.length() > kStyleOrSize)
        description.size = toNumber(arguments[hasSeparateStyle ? kSize : kStyleOrSize]);
    return description;
}

unsigned toFontStyle(const Variant& style)
{
    if (style.isUndefined() || style == "")
        return UIFont::kRegular;
    if (style.isString())
        return findStyle(style.toString().toUpper());
    if (!style.isNumber())
        throw RuntimeError(kQvError_BadArgument, style);

    const unsigned bits = toUnsignedInteger(style);
    // kBoldItalic is the highest combination allowed; a larger number is an error and is not
    // masked.
    if (bits > UIFont::kBoldItalic)
        throw RuntimeError(kQvError_BadFontStyle, style);
    return bits;
}

} // namespace Quorvel
