/*
 * Turns any form of rectangle that a script gives into four stored edges, and serves edges and
 * extents from them. Width and height are worked out on reading, and turned into an edge on
 * writing. Marks for unset edges sit among the numbers, so access by name has to test for them.
 */
#include "objectmodel/values/Bounds.h"

#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

const String kClassName = "Bounds";

/// The members come in pairs, the horizontal one first, so that adding an axis to it picks one of the two.
enum MemberID { kLeft, kTop, kRight, kBottom, kWidth, kHeight };
constexpr int kAxes = 2;
constexpr std::size_t kLength = 4;

int sum(double one, double other)
{
    // The terms are added as doubles, so that two large ints cannot overflow before the
    // truncation.
    return ZtCore::truncateTo(one + other);
}

int difference(double end, double start)
{
    return sum(end, -start);
}

} // namespace

const ZtCore::PropertyTable Bounds::mPropertiesInfo = {
    {"left", kLeft, ZtCore::kReadWrite},
    {"right", kRight, ZtCore::kReadWrite},
    {"top", kTop, ZtCore::kReadWrite},
    {"bottom", kBottom, ZtCore::kReadWrite},
    {"x", kLeft, ZtCore::kReadWrite},
    {"y", kTop, ZtCore::kReadWrite},
    {"width", kWidth, ZtCore::kReadWrite},
    {"height", kHeight, ZtCore::kReadWrite},
};

Bounds::Bounds(const Entries& entries)
    : WithProperties(kClassName, getInterfaceID(), kLength, entries)
{
}

Bounds::Bounds(const Variant& value)
    : Bounds(toEntries(toArrayOrObject(value)))
{
}

Bounds::Bounds()
    : Bounds(kUnsetStart, kUnsetStart, kUnsetEnd, kUnsetEnd)
{
}

Bounds::Bounds(int left, int top, int right, int bottom)
    : Bounds(Entries{left, top, right, bottom})
{
}

Bounds::Bounds(Location location, Size size)
    : Bounds(location.x, location.y, sum(location.x, size.width), sum(location.y, size.height))
{
}

Bounds::Bounds(const Rect& rect)
    : Bounds(round(rect.left), round(rect.top), round(rect.right), round(rect.bottom))
{
}

Bounds::~Bounds() = default;

Bounds::Entries Bounds::toEntries(const Variant& source)
{
    LiveObject* object = source.getLiveObject();
    // An indexed source goes to readEdges() even if it has an `x`: another Bounds is thus copied
    // entry by entry, with its marks of unset edges.
    if (!object || isIndexed(source, kLength) || !object->findMember("x"))
        return readEdges(source);
    const auto [x, y, width, height] = readEntries(source, {"x", "y", "width", "height"});
    return {x, y, sum(x, width), sum(y, height)};
}

bool Bounds::isDefined() const
{
    const auto [left, top, right, bottom] = mEntries;
    return left != kUnsetStart && top != kUnsetStart && right != kUnsetEnd && bottom != kUnsetEnd;
}

Location Bounds::getLocation() const
{
    return {mEntries[kLeft], mEntries[kTop]};
}

Size Bounds::getSize() const
{
    return {difference(mEntries[kRight], mEntries[kLeft]), difference(mEntries[kBottom], mEntries[kTop])};
}

Variant Bounds::readMember(int id) const
{
    // For kHeight, 5, the axis is 1 and 5 - 1 gives kWidth, so one comparison serves both members
    // of a pair.
    const int axis = id % kAxes;
    const int start = mEntries[kLeft + axis];
    const int end = mEntries[kRight + axis];
    if (id - axis == kLeft)
        return start == kUnsetStart ? Variant() : start;
    if (end == kUnsetEnd)
        return {};
    // Without a start, the end already is the extent, and the mark must not be subtracted from it.
    return id - axis == kRight || start == kUnsetStart ? end : difference(end, start);
}

void Bounds::writeMember(int id, int number)
{
    const int axis = id % kAxes;
    int& start = mEntries[kLeft + axis];
    int& end = mEntries[kRight + axis];
    if (id - axis != kLeft) {
        end = id - axis == kRight || start == kUnsetStart ? number : sum(start, number);
        return;
    }
    // The first start turns a held extent into an edge: 50 with a left of 10 becomes 60. This must
    // come before `start` is stored, which removes the mark. Later starts leave the end alone and
    // so change the extent.
    if (start == kUnsetStart && end != kUnsetEnd)
        end = sum(end, number);
    start = number;
}

} // namespace Quorvel
