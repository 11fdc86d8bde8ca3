/*
 * Keeps a width and a height in the first two of the base's four entries. Script values become
 * entries through toArrayOrObject() and toEntries(), and both clamps go through setSize(), which
 * reports whether anything changed.
 */
#include "objectmodel/values/Dimension.h"

#include <algorithm>

namespace Quorvel {

namespace {

const String kClassName = "Dimension";

enum Entry { kWidth, kHeight, kLength };

} // namespace

const ZtCore::PropertyTable Dimension::mPropertiesInfo = {
    {"width", kWidth, ZtCore::kReadWrite},
    {"height", kHeight, ZtCore::kReadWrite},
};

Dimension::Dimension(const Entries& entries)
    : WithProperties(kClassName, getInterfaceID(), kLength, entries)
{
}

Dimension::Dimension(const Variant& value)
    : Dimension(toEntries(toArrayOrObject(value)))
{
}

Dimension::Dimension(Size size)
    : Dimension(size.width, size.height)
{
}

Dimension::Dimension(int width, int height)
    : Dimension(Entries{width, height})
{
}

Dimension::~Dimension() = default;

Dimension::Entries Dimension::toEntries(const Variant& source)
{
    return readEntries(source, {"width", "height"});
}

Size Dimension::getSize() const
{
    return {mEntries[kWidth], mEntries[kHeight]};
}

bool Dimension::setSize(Size size)
{
    const bool changed = size != getSize();
    // The two unused entries become zero, as the base's operator== compares all four.
    mEntries = {size.width, size.height};
    return changed;
}

bool Dimension::clampToMinimum(Size minimum)
{
    // Each extent is clamped alone: 30 by 50 with a minimum of 40 by 20 becomes 40 by 50, and the
    // result is true.
    return setSize({std::max(mEntries[kWidth], minimum.width), std::max(mEntries[kHeight], minimum.height)});
}

bool Dimension::clampToMaximum(Size maximum)
{
    return setSize({std::min(mEntries[kWidth], maximum.width), std::min(mEntries[kHeight], maximum.height)});
}

} // namespace Quorvel
