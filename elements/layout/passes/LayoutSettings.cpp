#include "elements/layout/passes/LayoutSettings.h"

#include "elements/layout/passes/ElementGeometry.h"
#include "objectmodel/values/Margins.h"

namespace Quorvel {

namespace {

Orientation getOrientation(ElementBase& container)
{
    const String name = readRequired(container, kQvProperty_Orientation).toString();
    if (name == "row")
        return Orientation::Row;
    if (name == "column")
        return Orientation::Column;
    return name == "stack" ? Orientation::Stack : Orientation::None;
}

bool isLeftToRight(ElementBase& container)
{
    const int direction = container.read(kQvProperty_LayoutDirection).getInteger();
    return WritingDirection{direction} == WritingDirection::LeftToRight;
}

Length getSpacing(ElementBase& container)
{
    return readRequired(container, kQvProperty_Spacing).getUInteger();
}

Insets getMargins(ElementBase& container)
{
    const Variant value = readRequired(container, kQvProperty_Margins);
    const Margins* margins = value.as<Margins>();
    if (!margins)
        throw RuntimeError(kQvError_BadObject, container.getNameForID(kQvProperty_Margins));
    return toInsets(margins->getRect());
}

} // namespace

LayoutSettings LayoutSettings::read(ElementBase& container, LayoutMode mode, bool strict)
{
    return {
        .mode = mode,
        .strict = strict,
        .orientation = getOrientation(container),
        .leftToRight = isLeftToRight(container),
        .spacing = getSpacing(container),
        .margins = getMargins(container),
    };
}

} // namespace Quorvel
