#pragma once

#include "objectmodel/components/panels/PanelPropertiesBase.h"

namespace Quorvel {

/// What every tab has, in a tabbed panel or in a workspace, and a workspace's documents too.
class TabCommonProperties : public WithProperties<TabCommonProperties, PanelPropertiesBase> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;

    Variant getViewProperty(ElementBase& element, int id) override;
    bool setViewProperty(ElementBase& element, int id, const Variant& value) override;
};

} // namespace Quorvel
