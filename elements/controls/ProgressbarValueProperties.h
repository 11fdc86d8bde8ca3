#pragma once

#include "objectmodel/components/ValueProperties.h"

namespace Quorvel {

/// The range of a progress bar: it begins at 0, and nothing in it is negative.
class ProgressbarValueProperties : public ValueProperties {
public:
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
};

} // namespace Quorvel
