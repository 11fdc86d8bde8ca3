#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// What scripts can read of an image, all of it about the normal state.
class UIImageProperties : public WithProperties<UIImageProperties, ZtCore::LiveComponent> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject& object, int id, Variant& value, Error* error) override;
};

/// The global object's `newImage`.
class QuorvelImageProperties : public WithProperties<QuorvelImageProperties, ZtCore::LiveComponent> {
public:
    static const PropertyTable mPropertiesInfo;

    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

} // namespace Quorvel
