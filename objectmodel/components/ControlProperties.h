#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The keyboard focus, the shortcut key, and `notify`, by which a script plays the user.
class ControlProperties : public WithProperties<ControlProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;

protected:
    Variant readView(UIWidget& widget, int id) override;
    void writeView(UIWidget& widget, int id, const Variant& value) override;

private:
    /// A disabled or hidden control is not made active.
    int putActive(ElementBase& element, bool active);
};

} // namespace Quorvel
