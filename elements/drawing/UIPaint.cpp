/*
 * Holds the colour of a brush or a pen, given as components or as the name of a theme colour. The
 * constructor for script arguments checks the type first, since that decides how the second
 * argument is read, and looks a theme name up once, through QuorvelBase. What the theme answers
 * ends up in either mColor or mThemeID, and these two are what toRecord() hands on.
 */
#include "elements/drawing/UIPaint.h"

#include "objectmodel/support/Validators.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

enum Argument : std::size_t { kTypeArgument, kColorArgument };
enum ColorComponent : std::size_t { kRed, kGreen, kBlue, kAlpha };

float toComponent(const Variant& value)
{
    throwIfFailed(value.validate(0.0, 1.0), value);
    return static_cast<float>(value.getDouble());
}

UIPaint::Color colorFromVariant(const Variant& value)
{
    Array components;
    throwIfFailed(value.toArray(components), value);
    // Three components are the least: {1, 0, 0} is a red with alpha 1, while {1, 0} throws.
    // Entries after the fourth are not read.
    if (components.length() <= kBlue)
        throw RuntimeError(kQvError_MissingArgument);
    return {toComponent(components[kRed]), toComponent(components[kGreen]), toComponent(components[kBlue]),
        components.length() > kAlpha ? toComponent(components[kAlpha]) : 1};
}

UIPaint::Type toType(const Variant& value)
{
    const unsigned type = toUnsignedInteger(value);
    if (type > UIPaint::kThemeColor)
        throw RuntimeError(kQvError_OutOfRange, value);
    return static_cast<UIPaint::Type>(type);
}

Variant getThemeValue(const char* kind, const String& name)
{
    const QuorvelBase* global = QuorvelBase::getInstance();
    const auto value = global ? global->getTheme(kind, name) : std::nullopt;
    // A missing global object and a name that the theme lacks end in the same error.
    if (!value)
        throw RuntimeError(kQvError_BadArgument, name);
    return *value;
}

} // namespace

UIPaint::UIPaint(const String& className, const char* themeKind, const Array& arguments)
    : LiveObject(className)
    , mType(toType(getRequiredArgument(arguments, kTypeArgument)))
{
    Variant color = getRequiredArgument(arguments, kColorArgument);
    if (mType == kThemeColor) {
        mTheme = color.toString();
        color = getThemeValue(themeKind, mTheme);
    }
    // A number from the theme is an id, and mColor then stays empty until setColor(). Anything
    // else must be a list of components, and mThemeID keeps kNoThemeID.
    if (mType == kThemeColor && color.isNumber())
        mThemeID = color.getInteger();
    else
        mColor = colorFromVariant(color);
}

UIPaint::UIPaint(const String& className, int themeID)
    : LiveObject(className)
    , mType(kThemeColor)
    , mThemeID(themeID)
{
}

UIPaint::UIPaint(const UIPaint& other)
    : LiveObject(other.getClassName())
    , mType(other.mType)
    , mTheme(other.mTheme)
    , mColor(other.mColor)
    , mThemeID(other.mThemeID)
{
}

std::optional<int> UIPaint::getThemeID() const
{
    return mType == kThemeColor ? std::optional(mThemeID) : std::nullopt;
}

bool UIPaint::paintsLike(const UIPaint& other) const
{
    // The theme's name does not count: two names that lead to the same colour and id paint alike.
    return mType == other.mType && mColor == other.mColor && mThemeID == other.mThemeID;
}

int UIPaint::get(int id, Variant& value, Error* error)
{
    if (id == kType)
        value = static_cast<int>(mType);
    else if (id == kColor && mColor)
        value = Array{mColor->r, mColor->g, mColor->b, mColor->a};
    else if (id == kTheme && !mTheme.isEmpty())
        value = mTheme;
    else
        return LiveObject::get(id, value, error);
    return kQvOK;
}

} // namespace Quorvel
