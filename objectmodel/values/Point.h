#pragma once

#include "objectmodel/values/GeometryValue.h"

namespace Quorvel {

/// A place as scripts see it: `x` and `y`.
class QUORVEL_API Point final : public ZtCore::WithProperties<Point, GeometryValue> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr int getInterfaceID() { return ZtCore::fourCC("PtID"); }

    explicit Point(Location location = {});
    Point(int x, int y);
    /// Rounds the coordinates.
    explicit Point(const ZtCore::Point& point);
    /// From any form that a script may give; throws for a bad one.
    explicit Point(const Variant& value);
    ~Point() override;

    Location getXY() const;

private:
    explicit Point(const Entries& entries);

    static Entries toEntries(const Variant& source);
};

} // namespace Quorvel
