#pragma once

#include "objectmodel/components/TextProperties.h"

namespace Quorvel {

/// A list item's `text`, without the properties that lay a text out.
class ListItemTextProperties : public WithProperties<ListItemTextProperties, TextProperties> {
public:
    static inline const PropertyTable mPropertiesInfo = {
        {"text", kQvProperty_Text, kReadWrite, "string"},
    };
};

} // namespace Quorvel
