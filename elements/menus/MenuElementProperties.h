#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// All that scripts see of a menu or a command.
class MenuElementProperties : public WithProperties<MenuElementProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;
};

} // namespace Quorvel
