#pragma once

#include "qelui/nodes/UI_Node.h"
#include "quorvel/input/MouseState.h"

namespace Quorvel {

/// Turns a node's mouse input into an element's mouse events. The first move over the node is a "mouseover",
/// and a release that follows a press is a "click" before it is a "mouseup".
class MouseTracker {
public:
    /// Returns whether a listener prevented the default. The caller holds the element.
    bool dispatch(const qelui::ui::MouseEvent& event, ElementBase& element, const qelui::ui::UI_Node& node);

private:
    MouseState::EventID track(qelui::ui::PointerAction action);

    MouseState::EventID mLastMouseType = MouseState::EventID::NoEvent;
    bool mMouseInside = false;
};

} // namespace Quorvel
