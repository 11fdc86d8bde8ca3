/*
 * Holds a font as family, substitute, style and size, and puts `newFont` and `FontStyle` on the
 * script's global object. Each way of making a font first builds a FontDescription and ends in one
 * private constructor, which checks the size, attaches the properties and registers the font with
 * the global object. That registration brings the exit message to notify(), where cleanup() takes
 * the font off the list again. When there is no global object, both steps are skipped.
 */
#include "quorvel/UIFont.h"

#include "elements/drawing/FontDescription.h"
#include "elements/drawing/FontStyleObject.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/Factory.h"
#include "quorvel/QuorvelBase.h"

namespace Quorvel {

namespace {

// One set of these components serves the class, so it keeps no state about a font: the font to
// read arrives as `object`.
class UIFontProperties : public WithProperties<UIFontProperties, ZtCore::LiveComponent> {
public:
    enum PropertyID {
        kFamily = ZtCore::fourCC("fmly"),
        kStyle = ZtCore::fourCC("styl"),
        kSubstitute = ZtCore::fourCC("subs"),
    };

    static inline const PropertyTable mPropertiesInfo = {
        {"family", kFamily, kReadOnly},
        {"name", kQvProperty_Name, kReadOnly},
        {"size", kQvProperty_Size, kReadOnly},
        {"style", kStyle, kReadOnly},
        {"substitute", kSubstitute, kReadOnly},
    };

    int get(LiveObject& object, int id, Variant& value, Error* error) override
    {
        return guarded(*this, id, error, [&] { value = read(static_cast<UIFont&>(object), id); });
    }

private:
    static Variant read(const UIFont& font, int id)
    {
        switch (id) {
        case kFamily:
        // `family` and `name` are two names for the same value.
        case kQvProperty_Name:
            return font.getFontName();
        case kQvProperty_Size:
            return font.getFontSize();
        case kStyle:
            return font.getFontStyle();
        case kSubstitute:
            return font.getFontSubstituteName();
        default:
            throw RuntimeError(kQvError_BadArgument);
        }
    }
};

class QuorvelFontProperties : public WithProperties<QuorvelFontProperties, ZtCore::LiveComponent> {
public:
    enum MemberID { kNewFont = kPropertyIDStartRange_Font, kFontStyle };

    static inline const PropertyTable mPropertiesInfo = {
        {"newFont", kNewFont, kMethod, "object"},
        {"FontStyle", kFontStyle, kReadOnly, "object"},
    };

    int get(LiveObject& object, int id, Variant& value, Error* error) override
    {
        if (id != kFontStyle)
            return LiveComponent::get(object, id, value, error);
        value = makeRef<FontStyleObject>();
        return kQvOK;
    }

    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override
    {
        if (id != kNewFont)
            return LiveComponent::call(object, id, arguments, result, error);
        return guarded(*this, id, error, [&] {
            // Called for its check alone: without a first argument it throws, and the factory is
            // not reached.
            getRequiredArgument(arguments, 0);
            result = Factory::getCurrent().createFont(arguments);
            return result.isNull() ? kQvError_BadObject : kQvOK;
        });
    }
};

// An empty style, or a size of zero or less, means "not given" and keeps what the family's
// application font brought along, or else the defaults. So a size of 0 with an ordinary family
// gives 10.
FontDescription describe(const String& family, const String& style, double size)
{
    FontDescription description = FontDescription::mapFamilyNameToAppFont(family);
    if (!style.isEmpty())
        description.style = style;
    if (size > 0)
        description.size = size;
    return description;
}

} // namespace

UIFont::UIFont()
    : UIFont(FontDescription())
{
}

UIFont::UIFont(const Array& arguments)
    : UIFont(FontDescription::fromArguments(arguments))
{
}

UIFont::UIFont(const String& family, const String& style, double size)
    : UIFont(describe(family, style, size))
{
}

// Takes just the family from the mapping, so that the style and size of an application font cannot
// replace those of the copied font. Going through the description also registers the copy as a
// listener in its own right.
UIFont::UIFont(const UIFont& other)
    : UIFont(FontDescription{FontDescription::mapFamilyNameToAppFont(other.mFamily).family, other.mSubstitute,
        other.mStyle, other.mSize})
{
}

UIFont::UIFont(const FontDescription& description)
    : LiveObject("QuorvelFont")
    , mFamily(description.family)
    , mSubstitute(description.substitute)
    , mStyle(toFontStyle(description.style))
    , mSize(description.size)
{
    // Zero passes. The check comes before the registration, so a refused font is not left among
    // the listeners.
    if (mSize < 0)
        throw RuntimeError(kQvError_BadArgument, mSize);
    setComponents(ZtCore::classWideComponents<UIFontProperties>());
    if (QuorvelBase* global = QuorvelBase::getInstance())
        global->addListener(*this);
}

void UIFont::registerQuorvelProperties(LiveObject& globalObject)
{
    globalObject.addComponent(makeRef<QuorvelFontProperties>());
}

// Built from the bits: both set give "BoldItalic", and a regular style gives an empty text.
String UIFont::getFontStyle() const
{
    return String(mStyle & kBold ? "Bold" : "") + (mStyle & kItalic ? "Italic" : "");
}

String UIFont::getFullName() const
{
    const String family = mFamily.toMixed();
    // A bold Arial becomes "Arial-Bold"; a regular one has no dash after the family.
    return mStyle == kRegular ? family : String::print("%ls-%ls", family, getFontStyle());
}

// Uses the substitute up: the exchange empties it, so a second call returns false and a caller
// that retries in a loop comes to an end. Style and size stay as they are, even if the substitute
// names an application font. The framework font is refreshed after the family has changed, since
// it has to match the new one.
bool UIFont::retryWithSubstitute()
{
    if (mSubstitute.isEmpty())
        return false;
    mFamily = FontDescription::mapFamilyNameToAppFont(std::exchange(mSubstitute, {})).family;
    refreshFrameworkFont();
    return true;
}

void* UIFont::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : nullptr;
}

bool UIFont::operator==(const LiveObject& other) const
{
    const auto* font = dynamic_cast<const UIFont*>(&other);
    return font && isSameKind(other) && mFamily == font->mFamily && mStyle == font->mStyle
        && mSize == font->mSize;
}

String UIFont::toString()
{
    // The size has one decimal, as in "Arial-Bold:10.0".
    return mFamily.isEmpty() ? LiveObject::toString() : String::print("%ls:%.1f", getFullName(), mSize);
}

bool UIFont::notify(ZtCore::Message& message)
{
    if (message.getID() == kQvMsgExit)
        cleanup();
    return false;
}

void UIFont::cleanup()
{
    if (QuorvelBase* global = QuorvelBase::getInstance())
        global->removeListener(*this);
}

} // namespace Quorvel
