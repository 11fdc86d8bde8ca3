/*
 * Holds how an element's title is placed, aligned and cut, and translates these settings from and
 * to script values. Construction from a script value runs parseSettings(), which starts from a
 * base layout or from kWithoutTemplate and overwrites what the script or the element gives; put()
 * changes one setting afterwards. Both go through parseSetting(), so the same checks hold. The
 * placement, the resolved alignments and the effective spacing are worked out from mSettings on
 * request and not stored.
 */
#include "elements/layout/TitleLayout.h"

#include "elements/layout/AlignmentNames.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Validators.h"
#include "objectmodel/values/Margins.h"
#include "quorvel/Factory.h"

#include <limits>

namespace Quorvel {

namespace {

using Settings = TitleLayout::Settings;

constexpr char kClassName[] = "TitleLayout";
constexpr int kTruncateID = ZtCore::fourCC("trnc");
// Where a layout starts that has no base. Its spacing of 10 counts as set, so the framework's
// default is not asked for.
constexpr Settings kWithoutTemplate{
    .hAlign = Alignment::Left, .justify = Alignment::Before, .spacing = 10, .truncate = Truncation::None};

template <class Code>
struct Word {
    const char* text;
    Code code;
};

constexpr Word<Alignment> kJustifyWords[] = {{"left", Alignment::Left}, {"center", Alignment::Center},
    {"right", Alignment::Right}, {"beginning", Alignment::Before}, {"end", Alignment::After}};
constexpr Word<Truncation> kTruncateWords[] = {
    {"none", Truncation::None}, {"end", Truncation::End}, {"middle", Truncation::Middle}};

template <class Code, std::size_t Count>
Code parseWord(const Word<Code> (&words)[Count], const Variant& value, Code otherwise)
{
    const String text = value.toString();
    const auto word = std::ranges::find_if(words, [&](const auto& each) { return text == each.text; });
    // An unknown word is no error: `justify` set to "top" becomes Before, and an unknown
    // `truncate` becomes None.
    return word == std::end(words) ? otherwise : word->code;
}

/// A code without a word reads as the first one.
template <class Code, std::size_t Count>
const char* toWord(const Word<Code> (&words)[Count], Code code)
{
    const auto word = std::ranges::find(words, code, &Word<Code>::code);
    return (word == std::end(words) ? words : word)->text;
}

bool isAtASide(Alignment alignment)
{
    using enum Alignment;
    // Before and After count as sides, since they become Left or Right once the direction is
    // known.
    return alignment == Left || alignment == Right || alignment == Before || alignment == After;
}

bool isAboveOrBelow(Alignment alignment)
{
    return alignment == Alignment::Top || alignment == Alignment::Bottom;
}

Alignment resolve(Alignment alignment, bool leftToRight)
{
    if (alignment != Alignment::Before && alignment != Alignment::After)
        return alignment;
    // Before is Left when reading from left to right and Right otherwise; After is the reverse.
    // For After from right to left, false == false gives Left.
    return (alignment == Alignment::Before) == leftToRight ? Alignment::Left : Alignment::Right;
}

Array toEntries(const Variant& value, std::size_t length)
{
    std::optional<Array> entries = newArrayFromVariant(value);
    // The count must match exactly: three entries for a pair are refused, not cut short.
    if (!entries || entries->length() != length)
        throw RuntimeError(kQvError_BadArgument, value);
    return std::move(*entries);
}

Alignment parseAlignment(const Variant& entry, bool (*isOffCentre)(Alignment))
{
    const std::optional<Alignment> alignment = toAlignment(entry);
    // Center fits both axes; apart from it, `isOffCentre` decides. "TOP" as the horizontal entry
    // throws, and so does "FILL" as either.
    if (!alignment || (*alignment != Alignment::Center && !isOffCentre(*alignment)))
        throw RuntimeError(kQvError_BadArgument, entry);
    return *alignment;
}

int parseCount(const Variant& value)
{
    return toIntegerInRange(value, 0, std::numeric_limits<int>::max());
}

Rect parseMargins(const Variant& value)
{
    enum Side { kLeft, kTop, kRight, kBottom, kSideCount };
    if (const Rect* rect = value.getRect())
        return *rect;
    // What reading `margins` gives must be fit to write.
    if (const Margins* margins = value.as<Margins>())
        return margins->getRect();
    // A number stands for all four sides: 5 gives {5, 5, 5, 5}. A list must have four entries, in
    // the order left, top, right, bottom.
    const Array sides = value.isNumber() ? Array{value, value, value, value} : toEntries(value, kSideCount);
    return {toNumber(sides[kLeft]), toNumber(sides[kTop]), toNumber(sides[kRight]), toNumber(sides[kBottom])};
}

/// Changes nothing when it throws.
void parseSetting(Settings& settings, int id, const Variant& value)
{
    switch (id) {
    case kQvProperty_Alignment: {
        const Array pair = toEntries(value, 2);
        // Waits in a local until the second entry has passed too: with {"LEFT", "RIGHT"} the
        // second throws, and hAlign keeps its old value.
        const Alignment horizontal = parseAlignment(pair[0], isAtASide);
        settings.vAlign = parseAlignment(pair[1], isAboveOrBelow);
        settings.hAlign = horizontal;
        break;
    }
    case kQvProperty_Characters:
        settings.characters = parseCount(value.getDouble());
        break;
    case kQvProperty_Justify:
        settings.justify = parseWord(kJustifyWords, value, Alignment::Before);
        break;
    case kQvProperty_Margins:
        settings.margins = parseMargins(value);
        break;
    case kQvProperty_Spacing:
        settings.spacing = parseCount(value);
        break;
    case kTruncateID:
        settings.truncate = parseWord(kTruncateWords, value, Truncation::None);
        break;
    }
}

Variant getElementsSetting(ElementBase& element, int id)
{
    // The text properties of an element that shows a text of its own are not about its title.
    if (element.hasFlag(kQvElementFlag_Text))
        return {};
    // These two are properties of the element, while `truncate` is a creation property; the other
    // settings have no counterpart and stay undefined.
    if (id == kQvProperty_Characters || id == kQvProperty_Justify)
        return element.getProperty(id);
    return id == kTruncateID ? element.getCreationProperty("truncate") : Variant();
}

// `settings` is passed by value, so a throw halfway leaves the base layout as it was.
Settings parseSettings(const Variant& value, ElementBase& element, Settings settings)
{
    // Reading one back by name would turn an unset spacing into 0.
    if (const TitleLayout* layout = value.as<TitleLayout>())
        return layout->getSettings();

    const Ref<LiveObject> object = toLiveObject(value);
    if (!object)
        throw RuntimeError(kQvError_BadArgument, value);
    for (const ZtCore::LivePropertyInfo& row : TitleLayout::mPropertiesInfo) {
        // Read by name, so a script's plain object will do. Its own value comes first, then the
        // element's; if both are undefined, the starting value stays.
        Variant setting = object->read(row.name);
        if (setting.isUndefined())
            setting = getElementsSetting(element, row.id);
        if (setting.isDefined())
            parseSetting(settings, row.id, setting);
    }
    return settings;
}

} // namespace

const PropertyTable TitleLayout::mPropertiesInfo = {
    {"alignment", kQvProperty_Alignment, kReadWrite, "string;;;center"},
    {"characters", kQvProperty_Characters, kReadWrite, "number;0;;0"},
    {"justify", kQvProperty_Justify, kReadWrite, "string"},
    {"margins", kQvProperty_Margins, kReadWrite, "number"},
    {"spacing", kQvProperty_Spacing, kReadWrite, "number"},
    {"truncate", kTruncateID, kReadWrite, "string"},
};

TitleLayout::TitleLayout(const Settings& settings)
    : WithProperties(kClassName)
    , mSettings(settings)
{
}

TitleLayout::TitleLayout(const Variant& value, ElementBase& element, const TitleLayout* base)
    : TitleLayout(parseSettings(value, element, base ? base->mSettings : kWithoutTemplate))
{
}

TitleLayout::Placement TitleLayout::getPlacement() const
{
    // The horizontal alignment is asked first: {LEFT, TOP} is Beside, {CENTER, TOP} is Stacked and
    // {CENTER, CENTER} is Overlaid.
    if (isAtASide(mSettings.hAlign))
        return Placement::Beside;
    return isAboveOrBelow(mSettings.vAlign) ? Placement::Stacked : Placement::Overlaid;
}

Alignment TitleLayout::getResolvedHorizontalAlignment(bool leftToRight) const
{
    return resolve(mSettings.hAlign, leftToRight);
}

Alignment TitleLayout::getResolvedJustify(bool leftToRight) const
{
    return resolve(mSettings.justify, leftToRight);
}

int TitleLayout::getEffectiveSpacing(ElementBase& element) const
{
    // A spacing that was set to 0 is used as it is; the framework's default stands in for an unset
    // one alone.
    if (mSettings.spacing)
        return *mSettings.spacing;
    const auto spacing = Factory::getCurrent().getFrameworkInfo().getDefaultTitleSpacing(element);
    // An overlaid title gets the vertical default, as a stacked one does.
    return getPlacement() == Placement::Beside ? spacing.horizontal : spacing.vertical;
}

void* TitleLayout::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : nullptr;
}

int TitleLayout::get(int id, Variant& value, Error* error)
{
    switch (id) {
    case kQvProperty_Alignment:
        // These are numbers, which toAlignment() accepts as well as names, so the pair can be
        // written back.
        value = Array{static_cast<int>(mSettings.hAlign), static_cast<int>(mSettings.vAlign)};
        break;
    case kQvProperty_Characters:
        value = mSettings.characters;
        break;
    case kQvProperty_Justify:
        value = toWord(kJustifyWords, mSettings.justify);
        break;
    case kQvProperty_Margins:
        value = makeRef<Margins>(mSettings.margins);
        break;
    case kQvProperty_Spacing:
        value = mSettings.spacing.value_or(0);
        break;
    case kTruncateID:
        value = toWord(kTruncateWords, mSettings.truncate);
        break;
    default:
        return LiveObject::get(id, value, error);
    }
    return kQvOK;
}

int TitleLayout::put(int id, const Variant& value, Error* error)
{
    // parseSetting() passes over an id that it does not know, so such ids must be sent on before
    // it, or the put would seem to succeed.
    if (!getPropertyManager()->find(id))
        return LiveObject::put(id, value, error);
    return guarded(*this, id, error, [&] {
        parseSetting(mSettings, id, value);
        // Reached only when the value was accepted, since parseSetting() throws otherwise.
        return invokeAutostore(error);
    });
}

bool TitleLayout::operator==(const LiveObject& other) const
{
    const auto* layout = dynamic_cast<const TitleLayout*>(&other);
    return layout && isSameKind(other) && mSettings == layout->mSettings;
}

} // namespace Quorvel
