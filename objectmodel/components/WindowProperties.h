#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// What only windows have: their state on screen, their default and cancel elements, and their methods.
class WindowProperties : public WithProperties<WindowProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
    bool setViewProperty(ElementBase& element, int id, const Variant& value) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
};

} // namespace Quorvel
