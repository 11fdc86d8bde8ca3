#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

struct ValueAndLimits;

/// A number between two limits. A limit that passes the value or the other limit takes it along.
class ValueProperties : public WithProperties<ValueProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;

private:
    ValueAndLimits fetchRange(ElementBase& element) const;
    /// The limits alone, for a value that is about to be replaced; the value is 0.
    ValueAndLimits fetchLimits(ElementBase& element) const;

    /// The range that put() is storing a value of, so that showing it need not fetch the range again. Taken
    /// by the first writeView(), since showing it may run handlers that write to other elements.
    const ValueAndLimits* mRangeBeingStored = nullptr;
};

} // namespace Quorvel
