/*
 * Adds a line width to the colour of UIPaint and lets scripts read both and change the width.
 * get() and put() handle the width here and leave other ids to UIPaint. A script's width goes
 * through setLineWidth() at construction and on a later put(), so the same check holds for both.
 */
#include "elements/drawing/UIPen.h"

#include "objectmodel/support/Validators.h"

namespace Quorvel {

namespace {

constexpr char kClassName[] = "QuorvelPen";
constexpr std::size_t kLineWidthArgument = 2;

} // namespace

const ZtCore::PropertyTable UIPen::mPropertiesInfo = {
    {"color", kColor, ZtCore::kReadOnly},
    {"lineWidth", kLineWidth, ZtCore::kReadWrite},
    {"theme", kTheme, ZtCore::kReadOnly},
    {"type", kType, ZtCore::kReadOnly},
};

UIPen::UIPen(const Array& arguments)
    : WithProperties(kClassName, kThemeKind, arguments)
{
    // UIPaint has checked the type and the colour by now, so a bad colour is reported before a bad
    // width.
    setLineWidth(getRequiredArgument(arguments, kLineWidthArgument));
}

UIPen::UIPen(int themeID, double lineWidth)
    : WithProperties(kClassName, themeID)
    , mLineWidth(lineWidth)
{
}

// The cast hands the base over as a UIPaint, which copies the colour; the width has to be carried
// over here.
UIPen::UIPen(const UIPen& other)
    : WithProperties(static_cast<const UIPaint&>(other))
    , mLineWidth(other.mLineWidth)
{
}

void UIPen::setLineWidth(const Variant& value)
{
    mLineWidth = toNumber(value, /*nonNegative=*/true);
}

UIWidgetGraphicsInterface::Pen UIPen::getFGfxPen() const
{
    auto pen = toRecord<UIWidgetGraphicsInterface::Pen>();
    pen.lineWidth = mLineWidth;
    return pen;
}

void* UIPen::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : nullptr;
}

int UIPen::get(int id, Variant& value, Error* error)
{
    if (id != kLineWidth)
        return UIPaint::get(id, value, error);
    value = mLineWidth;
    return kQvOK;
}

int UIPen::put(int id, const Variant& value, Error* error)
{
    if (id != kLineWidth)
        return UIPaint::put(id, value, error);
    return guarded(*this, id, error, [&] { setLineWidth(value); });
}

bool UIPen::operator==(const LiveObject& other) const
{
    // Another kind of object gives null here and is therefore not equal.
    const auto* pen = dynamic_cast<const UIPen*>(&other);
    return pen && paintsLike(*pen) && mLineWidth == pen->mLineWidth;
}

} // namespace Quorvel
