#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// `Quorvel.compatibility`: its properties are the modes. A mode that has a value keeps it.
class CompatibilityDict : public LiveObject {
public:
    int put(int id, const Variant& value, Error* error = nullptr) override;
};

} // namespace Quorvel
