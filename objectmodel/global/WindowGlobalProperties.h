#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// What scripts find on the class `Window` itself: the stock dialogs, `find`, and the versions.
class WindowGlobalProperties : public WithProperties<WindowGlobalProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

} // namespace Quorvel
