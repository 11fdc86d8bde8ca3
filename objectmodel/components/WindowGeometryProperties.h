#pragma once

#include "objectmodel/components/GeometryProperties.h"

namespace Quorvel {

/// The geometry of a window's content, and that of the frame around it.
class WindowGeometryProperties : public WithProperties<WindowGeometryProperties, GeometryProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
