#pragma once

#include "quorvel/Types.h"
#include "quorvel/input/KeyModeState.h"
#include "quorvel/input/KeyModifierState.h"

namespace Quorvel {

/// The state of the mouse, the focus and the keyboard while an element is drawn.
struct DrawState {
    bool mouseOver = false;
    bool leftButtonPressed = false;
    bool middleButtonPressed = false;
    bool rightButtonPressed = false;
    bool hasFocus = false;
    KeyModifierState modifiers;
    KeyModeState modes;
};

/// Shows a DrawState to an `onDraw` handler.
class DrawStateObject : public ZtCore::WithProperties<DrawStateObject, LiveObject> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;

    explicit DrawStateObject(const DrawState& state);

    int get(int id, Variant& value, Error* error = nullptr) override;

private:
    DrawState mState;
};

} // namespace Quorvel
