/*
 * Answers a script's questions about mouse, focus and keys from a snapshot of the drawing state.
 * The property table maps a name to an id, get() hands the id to test(), and test() reads the
 * matching field or asks the modifier or mode state. An id that test() does not know goes on to
 * the base class.
 */
#include "elements/drawing/DrawStateObject.h"

#include "quorvel/ErrorCodes.h"

namespace Quorvel {

namespace {

using ZtCore::kReadOnly;

// Links the table to test(): a new property needs an id here, a row in mPropertiesInfo and a case
// in the switch.
enum Property {
    kMouseOver,
    kLeftButtonPressed,
    kMiddleButtonPressed,
    kRightButtonPressed,
    kHasFocus,
    kShiftKeyPressed,
    kCtrlKeyPressed,
    kCmdKeyPressed,
    kOptKeyPressed,
    kAltKeyPressed,
    kNumLockKeyPressed,
    kCapsLockKeyPressed,
};

// The optional keeps "not pressed" apart from "no such property": false is an answer, nullopt is
// none.
std::optional<bool> test(const DrawState& state, int id)
{
    switch (id) {
    case kMouseOver:
        return state.mouseOver;
    case kLeftButtonPressed:
        return state.leftButtonPressed;
    case kMiddleButtonPressed:
        return state.middleButtonPressed;
    case kRightButtonPressed:
        return state.rightButtonPressed;
    case kHasFocus:
        return state.hasFocus;
    case kShiftKeyPressed:
        return state.modifiers.modifierKeyIsPressed(KeyModifierState::kShift);
    case kCtrlKeyPressed:
        return state.modifiers.modifierKeyIsPressed(KeyModifierState::kControl);
    case kCmdKeyPressed:
        return state.modifiers.modifierKeyIsPressed(KeyModifierState::kMeta);
    // Two names for one key: both give the state of kAlt.
    case kOptKeyPressed:
    case kAltKeyPressed:
        return state.modifiers.modifierKeyIsPressed(KeyModifierState::kAlt);
    case kNumLockKeyPressed:
        return state.modes.modeKeyIsActive(KeyModeState::kNumLock);
    case kCapsLockKeyPressed:
        return state.modes.modeKeyIsActive(KeyModeState::kCapsLock);
    default:
        return std::nullopt;
    }
}

} // namespace

const ZtCore::PropertyTable DrawStateObject::mPropertiesInfo = {
    {"mouseOver", kMouseOver, kReadOnly},
    {"leftButtonPressed", kLeftButtonPressed, kReadOnly},
    {"middleButtonPressed", kMiddleButtonPressed, kReadOnly},
    {"rightButtonPressed", kRightButtonPressed, kReadOnly},
    {"hasFocus", kHasFocus, kReadOnly},
    {"shiftKeyPressed", kShiftKeyPressed, kReadOnly},
    {"ctrlKeyPressed", kCtrlKeyPressed, kReadOnly},
    {"cmdKeyPressed", kCmdKeyPressed, kReadOnly},
    {"optKeyPressed", kOptKeyPressed, kReadOnly},
    {"altKeyPressed", kAltKeyPressed, kReadOnly},
    {"numLockKeyPressed", kNumLockKeyPressed, kReadOnly},
    {"capsLockKeyPressed", kCapsLockKeyPressed, kReadOnly},
};

// Copies the state, so the object does not change when the caller's DrawState does.
DrawStateObject::DrawStateObject(const DrawState& state)
    : mState(state)
{
}

int DrawStateObject::get(int id, Variant& value, Error* error)
{
    const std::optional<bool> answer = test(mState, id);
    // Tests whether there is an answer, not whether it is true; a false must still be returned as
    // the value.
    if (!answer)
        return LiveObject::get(id, value, error);
    value = *answer;
    return kQvOK;
}

} // namespace Quorvel
