#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// Adding and removing children, and the settings by which they are laid out.
class ContainerProperties : public WithProperties<ContainerProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    /// Gives the container a layout manager of its own.
    void attachedTo(ElementBase& element) override;
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

} // namespace Quorvel
