#pragma once

#include "objectmodel/components/ImageProperties.h"
#include "objectmodel/components/TextProperties.h"

namespace Quorvel {

/// A sub-item's `parent` and `toString`.
class SubItemProperties : public WithProperties<SubItemProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

/// A sub-item has no widget: its text goes to the widget of its item.
class SubItemTextProperties : public TextProperties {
public:
    bool setViewProperty(ElementBase& subItem, int id, const Variant& value) override;
};

/// The same for its image.
class SubItemImageProperties : public ImageProperties {
public:
    bool setViewProperty(ElementBase& subItem, int id, const Variant& value) override;
};

} // namespace Quorvel
