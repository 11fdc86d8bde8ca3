#pragma once

#include "objectmodel/components/BoolValueProperties.h"

namespace Quorvel {

/// The `value` of a radio button: checking one clears the rest of its group.
class RadioBtnBoolValueProperties : public BoolValueProperties {
public:
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
};

} // namespace Quorvel
