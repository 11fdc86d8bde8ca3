#pragma once

#include "objectmodel/components/GeometryProperties.h"

namespace Quorvel {

/// The geometry of a window's content, and that of the frame around it.
class WindowGeometryProperties : public WithProperties<WindowGeometryProperties, GeometryProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    Variant compute(ElementBase& element, int id) const override;
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
