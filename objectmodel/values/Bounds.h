#pragma once

#include "objectmodel/values/GeometryValue.h"

namespace Quorvel {

/// A rectangle as scripts see it: its four edges, and `x`, `y`, `width` and `height`. An edge may be unset,
/// and then reads as undefined. While the left or top edge is, the opposite one holds the extent.
class QUORVEL_API Bounds final : public ZtCore::WithProperties<Bounds, GeometryValue> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr int getInterfaceID() { return ZtCore::fourCC("BdID"); }

    static constexpr int kUnsetStart = -2000;
    static constexpr int kUnsetEnd = -2001;

    /// With all edges unset.
    Bounds();
    Bounds(int left, int top, int right, int bottom);
    Bounds(Location location, Size size);
    /// Rounds the edges.
    explicit Bounds(const Rect& rect);
    /// From any form that a script may give; throws for a bad one.
    explicit Bounds(const Variant& value);
    ~Bounds() override;

    /// Whether every edge is set.
    bool isDefined() const;
    /// These take the mark of an unset edge for a number like any other.
    Rect getRect() const { return getEdges(); }
    Location getLocation() const;
    Size getSize() const;

private:
    explicit Bounds(const Entries& entries);

    static Entries toEntries(const Variant& source);
    Variant readMember(int id) const override;
    void writeMember(int id, int number) override;
};

} // namespace Quorvel
