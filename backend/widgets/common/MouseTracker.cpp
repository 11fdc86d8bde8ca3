#include "backend/widgets/common/MouseTracker.h"

#include "backend/core/InputConversions.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/values/GeometryValue.h"
#include "quorvel/input/MouseEventNotifier.h"

namespace Quorvel {

namespace {

using qelui::ui::MouseButton;
using qelui::ui::PointerAction;
using EventID = MouseState::EventID;

int toButton(MouseButton button)
{
    switch (button) {
    case MouseButton::Left:
        return MouseState::kLeftButton;
    case MouseButton::Middle:
        return MouseState::kMiddleButton;
    case MouseButton::Right:
        return MouseState::kRightButton;
    default:
        return MouseState::kNoButton;
    }
}

Location toLocation(qelui::PointF point)
{
    return {GeometryValue::round(point.x), GeometryValue::round(point.y)};
}

} // namespace

bool MouseTracker::dispatch(
    const qelui::ui::MouseEvent& event, ElementBase& element, const qelui::ui::UI_Node& node)
{
    const bool wasPressed = mLastMouseType == EventID::MouseDown;
    const EventID type = track(event.GetAction());

    MouseState state(type, toButton(event.GetButton()),
        toLocation(node.UI_LocalToGlobalF(event.GetPosition())), toLocation(event.GetPosition()),
        event.GetClickCount(), event.GetMouseWheelDelta());
    state.setTarget(&element);

    const KeyModifierState modifiers = keyModifierStateFromOS();
    const KeyModeState modes = keyModeStateFromOS();
    const auto isPrevented = [&](EventID id) {
        state.setEventType(id);
        return MouseEventNotifier(state, modifiers, modes).isDefaultPrevented();
    };
    return (wasPressed && type == EventID::MouseUp && isPrevented(EventID::Click)) || isPrevented(type);
}

EventID MouseTracker::track(PointerAction action)
{
    switch (action) {
    case PointerAction::Press:
        return mLastMouseType = EventID::MouseDown;
    case PointerAction::Release:
        return mLastMouseType = EventID::MouseUp;
    case PointerAction::Move:
        if (std::exchange(mMouseInside, true))
            return EventID::MouseMove;
        return mLastMouseType = EventID::MouseOver;
    case PointerAction::Leave:
        mMouseInside = false;
        return mLastMouseType = EventID::MouseOut;
    default:
        return mLastMouseType = EventID::NoEvent;
    }
}

} // namespace Quorvel
