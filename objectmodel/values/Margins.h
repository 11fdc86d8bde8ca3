#pragma once

#include "objectmodel/values/GeometryValue.h"

namespace Quorvel {

/// Four distances as scripts see them: `left`, `top`, `right` and `bottom`.
class QUORVEL_API Margins final : public ZtCore::WithProperties<Margins, GeometryValue> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr int getInterfaceID() { return ZtCore::fourCC("MrID"); }

    /// Rounds the distances.
    explicit Margins(const Rect& distances = {});
    Margins(int left, int top, int right, int bottom);
    /// From any form that a script may give, or one number for all four; throws for a bad one.
    explicit Margins(const Variant& value);
    ~Margins() override;

    Rect getRect() const { return getEdges(); }

private:
    explicit Margins(const Entries& entries);

    static Entries toEntries(const Variant& source);
};

} // namespace Quorvel
