#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// `Quorvel.environment`: the state of the keyboard, and the direction of text.
class Environment : public WithProperties<Environment, LiveObject> {
public:
    static const PropertyTable mPropertiesInfo;

    Environment();

    /// Gives the global object its `environment`.
    static void registerQuorvelProperties(LiveObject& globalObject);

    int get(int id, Variant& value, Error* error = nullptr) override;
};

} // namespace Quorvel
