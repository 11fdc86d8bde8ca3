#pragma once

#include "objectmodel/components/ComponentProperties.h"

namespace Quorvel {

/// The little that a list item has in common with other elements.
class ListItemComponentProperties : public WithProperties<ListItemComponentProperties, ComponentProperties> {
public:
    static inline const PropertyTable mPropertiesInfo = {
        {"properties", kQvProperty_CreationProps, kReadWrite, "object"},
        {"parent", kQvProperty_Parent, kReadOnly, "object"},
        {"toSource", kQvProperty_ToSource, kMethod, "string"},
        {"type", kQvProperty_Type, kReadWrite, "string"},
        {"enabled", kQvProperty_Enabled, kReadWrite, "boolean;;;true"},
    };
};

} // namespace Quorvel
