/*
 * Keeps `x` and `y` in the first two of the base's entries. Script values pass through
 * toArrayOrObject() and then toEntries(), which also knows the core's own point type.
 */
#include "objectmodel/values/Point.h"

#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

const String kClassName = "Point";

enum Entry { kX, kY, kLength };

} // namespace

const ZtCore::PropertyTable Point::mPropertiesInfo = {
    {"x", kX, ZtCore::kReadWrite},
    {"y", kY, ZtCore::kReadWrite},
};

Point::Point(const Entries& entries)
    : WithProperties(kClassName, getInterfaceID(), kLength, entries)
{
}

Point::Point(const Variant& value)
    : Point(toEntries(toArrayOrObject(value)))
{
}

Point::Point(Location location)
    : Point(location.x, location.y)
{
}

Point::Point(int x, int y)
    : Point(Entries{x, y})
{
}

Point::Point(const ZtCore::Point& point)
    : Point(round(point.x), round(point.y))
{
}

Point::~Point() = default;

Point::Entries Point::toEntries(const Variant& source)
{
    // A core point has to be taken here, as readEntries() accepts only arrays and live objects. It
    // is truncated, while the constructor from a core point rounds: 2.7 gives 2 here and 3 there.
    if (const ZtCore::Point* point = source.getPoint())
        return {ZtCore::truncateTo(point->x), ZtCore::truncateTo(point->y)};
    return readEntries(source, {"x", "y"});
}

Location Point::getXY() const
{
    return {mEntries[kX], mEntries[kY]};
}

} // namespace Quorvel
