#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// A list box's `columns`, and `revealItem`, which scrolls to an item.
class ListBoxProperties : public WithProperties<ListBoxProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

} // namespace Quorvel
