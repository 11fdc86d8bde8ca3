#pragma once

#include "objectmodel/events/QvUIEventObject.h"
#include "quorvel/input/KeyState.h"
#include "quorvel/input/MouseState.h"

namespace Quorvel {

/// The script class `MouseEvent`.
class W3CMouseEventObject : public QvUIEventObject {
public:
    static constexpr char kClassName[] = "MouseEvent";

    explicit W3CMouseEventObject(const MouseState& mouse = {}, KeyModifierState modifiers = {},
        KeyModeState modes = {}, EventFlags flags = {}, Variant view = {}, int detail = kDefaultDetail);

    String getLogInfo() const override;

    /// Takes, after a UI event's arguments, the coordinates, the modifiers, the button and the related
    /// target.
    int initialize(const Array& arguments, Error* error) override;
    Variant readMember(int id) override;
    int callMember(int id, const Array& arguments, Variant& result, Error* error) override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;
    void clearReferences() override;

private:
    MouseState mMouse;
    KeyModifierState mModifiers;
    KeyModeState mModes;
};

} // namespace Quorvel
