#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The boolean `value` of check boxes, radio buttons and toggles.
class BoolValueProperties : public WithProperties<BoolValueProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
