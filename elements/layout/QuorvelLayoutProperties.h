#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The layout's constants on the global object. Every read makes a new object.
class QuorvelLayoutProperties final : public WithProperties<QuorvelLayoutProperties, ZtCore::LiveComponent> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject& object, int id, Variant& value, Error* error) override;
};

} // namespace Quorvel
