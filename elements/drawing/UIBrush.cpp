/*
 * Backs the script's brush object with read-only `color`, `theme` and `type`, while the UIPaint
 * base keeps the paint and does the comparing; a drawing call takes its brush as a plain record
 * from getFGfxBrush().
 */
#include "elements/drawing/UIBrush.h"

namespace Quorvel {

namespace {

constexpr char kClassName[] = "QuorvelBrush";

} // namespace

const ZtCore::PropertyTable UIBrush::mPropertiesInfo = {
    {"color", kColor, ZtCore::kReadOnly},
    {"theme", kTheme, ZtCore::kReadOnly},
    {"type", kType, ZtCore::kReadOnly},
};

UIBrush::UIBrush(const Array& arguments)
    : WithProperties(kClassName, kThemeKind, arguments)
{
}

UIBrush::UIBrush(int themeID)
    : WithProperties(kClassName, themeID)
{
}

UIBrush::UIBrush(const UIBrush& other)
    : WithProperties(static_cast<const UIPaint&>(other))
{
}

UIWidgetGraphicsInterface::Brush UIBrush::getFGfxBrush() const
{
    return toRecord<UIWidgetGraphicsInterface::Brush>();
}

void* UIBrush::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : nullptr;
}

bool UIBrush::operator==(const LiveObject& other) const
{
    // An object that is not a UIBrush casts to null and compares unequal.
    const auto* brush = dynamic_cast<const UIBrush*>(&other);
    return brush && paintsLike(*brush);
}

} // namespace Quorvel
