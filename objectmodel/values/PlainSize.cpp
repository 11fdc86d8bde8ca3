/*
 * Packs a size into a core point, and unpacks it from there or from a Dimension.
 */
#include "objectmodel/values/PlainSize.h"

#include "objectmodel/values/Dimension.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

Variant makePlainSize(Size size)
{
    // A double holds every 32-bit int exactly, so readStoredSize() gets the same numbers back.
    return ZtCore::Point{double(size.width), double(size.height)};
}

std::optional<Size> readStoredSize(const Variant& value)
{
    if (const ZtCore::Point* plain = value.getPoint())
        return Size{ZtCore::truncateTo(plain->x), ZtCore::truncateTo(plain->y)};
    if (const Dimension* object = value.as<Dimension>())
        return object->getSize();
    return std::nullopt;
}

} // namespace Quorvel
