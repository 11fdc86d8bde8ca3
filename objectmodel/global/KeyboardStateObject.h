#pragma once

#include "quorvel/UIElementProperties.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

/// The keys that were down when the object was made.
class KeyboardStateObject : public WithProperties<KeyboardStateObject, LiveObject> {
public:
    static const PropertyTable mPropertiesInfo;

    explicit KeyboardStateObject(const KeyState& keys);

    int get(int id, Variant& value, Error* error = nullptr) override;

private:
    KeyState mKeys;
};

} // namespace Quorvel
