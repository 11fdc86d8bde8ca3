#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// How far a scroll bar moves for a click on an arrow, and for one on its track.
class ScrollingProperties : public WithProperties<ScrollingProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
