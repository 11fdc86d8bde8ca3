#pragma once

#include "qelui/Basics.h"

namespace qelui::ui {

enum class PointerAction { Press = 1, Release = 2, Move = 3, Wheel = 4, Leave = 5 };
enum class MouseButton { None = 0, Left = 1, Middle = 2, Right = 4, Other = 8 };

class MouseEvent {
public:
    static constexpr int kWheelNotch = 120;

    MouseEvent(PointerAction action, MouseButton button, PointF position, int clickCount, int wheelDelta)
        : mAction(action)
        , mButton(button)
        , mPosition(position)
        , mClickCount(clickCount)
        , mWheelDelta(wheelDelta)
    {
    }

    PointerAction GetAction() const { return mAction; }

    /// The button that went down or up.
    MouseButton GetButton() const { return mButton; }

    /// In the coordinates of the node whose function is called. That holds for `Leave` too.
    PointF GetPosition() const { return mPosition; }

    /// 1 for a press or release, 2 for those of the second click of a double click, and otherwise 0.
    int GetClickCount() const { return mClickCount; }

    /// `kWheelNotch` for one notch away from the user, and 0 for anything but the vertical wheel.
    int GetMouseWheelDelta() const { return mWheelDelta; }

private:
    PointerAction mAction;
    MouseButton mButton;
    PointF mPosition;
    int mClickCount;
    int mWheelDelta;
};

} // namespace qelui::ui
