#pragma once

#include "objectmodel/components/panels/PanelPropertiesBase.h"

namespace Quorvel {

/// The `selection` of a tabbed panel, whose tabs always lie on top of each other.
class TabbedPanelProperties : public WithProperties<TabbedPanelProperties, PanelPropertiesBase> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;

    Variant getViewProperty(ElementBase& element, int id) override;
    bool setViewProperty(ElementBase& element, int id, const Variant& value) override;
};

} // namespace Quorvel
