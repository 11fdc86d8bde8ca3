#pragma once

#include "objectmodel/events/QvUIEventObject.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

/// The script class `KeyboardEvent`.
class W3CKeyboardEventObject : public QvUIEventObject {
public:
    static constexpr char kClassName[] = "KeyboardEvent";

    W3CKeyboardEventObject();
    W3CKeyboardEventObject(const KeyState& key, Variant view, EventFlags flags);

    String getLogInfo() const override;

    int clone(Ref<LiveObject>& instance) override;
    /// Takes the type, bubbles, cancelable, the view, the key, the list of modifiers and the key's location.
    int initialize(const Array& arguments, Error* error) override;
    Variant readMember(int id) override;
    int callMember(int id, const Array& arguments, Variant& result, Error* error) override;

private:
    W3CKeyboardEventObject(const String& type, const KeyState& key, Variant view, EventFlags flags);

    Variant getKeyIdentifier() const;

    KeyState mKey;
};

} // namespace Quorvel
