#include "objectmodel/global/KeyboardStateObject.h"

namespace Quorvel {

namespace {

/// The id of a modifier is its bit.
constexpr int kKeyName = 0;

} // namespace

const PropertyTable KeyboardStateObject::mPropertiesInfo = {
    {"keyName", kKeyName, kReadOnly, "string"},
    {"ctrlKey", KeyModifierState::kControl, kReadOnly, "bool"},
    {"shiftKey", KeyModifierState::kShift, kReadOnly, "bool"},
    {"altKey", KeyModifierState::kAlt, kReadOnly, "bool"},
    {"metaKey", KeyModifierState::kMeta, kReadOnly, "bool"},
};

KeyboardStateObject::KeyboardStateObject(const KeyState& keys)
    : WithProperties("KeyboardState")
    , mKeys(keys)
{
}

int KeyboardStateObject::get(int id, Variant& value, Error* error)
{
    if (!getPropertyManager()->find(id))
        return LiveObject::get(id, value, error);

    if (id != kKeyName)
        value = mKeys.modifierKeyIsPressed(id);
    else if (const String name = mKeys.getName(); mKeys.hasValidCode() && !name.isEmpty())
        value = name;
    else
        value = {};
    return kQvOK;
}

} // namespace Quorvel
