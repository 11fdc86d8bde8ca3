#pragma once

#include "objectmodel/values/GeometryValue.h"

namespace Quorvel {

/// A size as scripts see it: `width` and `height`.
class QUORVEL_API Dimension final : public ZtCore::WithProperties<Dimension, GeometryValue> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;
    static constexpr int getInterfaceID() { return ZtCore::fourCC("DmID"); }

    /// An extent that was not given.
    static constexpr int kUnset = -1;

    explicit Dimension(Size size = {});
    Dimension(int width, int height);
    /// From any form that a script may give; throws for a bad one.
    explicit Dimension(const Variant& value);
    ~Dimension() override;

    Size getSize() const;
    bool hasWidth() const { return getSize().width != kUnset; }
    bool hasHeight() const { return getSize().height != kUnset; }

    /// Each returns whether an extent changed; neither stores the object back.
    bool clampToMinimum(Size minimum);
    bool clampToMaximum(Size maximum);

private:
    explicit Dimension(const Entries& entries);

    static Entries toEntries(const Variant& source);
    bool setSize(Size size);
};

} // namespace Quorvel
