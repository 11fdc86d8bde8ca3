/*
 * Keeps four distances in the order left, top, right, bottom, which is also their order by index.
 * A script value is brought into a core form by toArrayOrObject(), and toEntries() then reads
 * either one number or four edges.
 */
#include "objectmodel/values/Margins.h"

namespace Quorvel {

namespace {

const String kClassName = "Margins";

enum Entry { kLeft, kTop, kRight, kBottom, kLength };

} // namespace

const ZtCore::PropertyTable Margins::mPropertiesInfo = {
    {"left", kLeft, ZtCore::kReadWrite},
    {"right", kRight, ZtCore::kReadWrite},
    {"top", kTop, ZtCore::kReadWrite},
    {"bottom", kBottom, ZtCore::kReadWrite},
};

Margins::Margins(const Entries& entries)
    : WithProperties(kClassName, getInterfaceID(), kLength, entries)
{
}

Margins::Margins(const Variant& value)
    : Margins(toEntries(toArrayOrObject(value)))
{
}

Margins::Margins(const Rect& distances)
    : Margins(round(distances.left), round(distances.top), round(distances.right), round(distances.bottom))
{
}

Margins::Margins(int left, int top, int right, int bottom)
    : Margins(Entries{left, top, right, bottom})
{
}

Margins::~Margins() = default;

Margins::Entries Margins::toEntries(const Variant& source)
{
    // A lone number must be caught here, since readEdges() throws for it. A 5 gives 5, 5, 5, 5.
    if (!source.isNumber())
        return readEdges(source);
    const int all = source.getInteger();
    return {all, all, all, all};
}

} // namespace Quorvel
