#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// `Quorvel.compatibility`: its properties are the modes. A mode that has a value keeps it.
class CompatibilityDict : public LiveObject {
public:
    int put(int id, const Variant& value, Error* error = nullptr) override;
    /// A mode that has been set cannot be taken back either.
    bool deleteProperty(const String& name) override;
};

} // namespace Quorvel
