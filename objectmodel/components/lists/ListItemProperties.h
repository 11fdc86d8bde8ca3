#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The state of one item. While the item has a widget, `selected` is never stored but asked of that widget,
/// so that a change of the selection need not visit the items.
class ListItemProperties : public WithProperties<ListItemProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
    Variant getViewProperty(ElementBase& item, int id) override;
    bool setViewProperty(ElementBase& item, int id, const Variant& value) override;
};

} // namespace Quorvel
