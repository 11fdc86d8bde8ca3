#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// A mouse event. It holds a reference to each of its targets.
class QUORVEL_API MouseState {
public:
    enum class EventID : int { NoEvent, MouseDown, MouseUp, Click, MouseMove, MouseOver, MouseOut };
    /// Buttons are numbered as the W3C does.
    enum Button : int { kNoButton = -1, kLeftButton, kMiddleButton, kRightButton };

    MouseState() = default;
    MouseState(
        EventID event, int button, Location screen, Location client, int clickCount, int wheelDelta = 0);

    bool hasValidEventType() const { return mEvent != EventID::NoEvent; }
    EventID getEventType() const { return mEvent; }
    void setEventType(EventID event) { mEvent = event; }
    int getButton() const { return mButton; }
    void setButton(int button) { mButton = button; }
    Location getScreenLocation() const { return mScreenLocation; }
    void setScreenLocation(Location location) { mScreenLocation = location; }
    Location getClientLocation() const { return mClientLocation; }
    void setClientLocation(Location location) { mClientLocation = location; }
    int getClickCount() const { return mClickCount; }
    void setClickCount(int count) { mClickCount = count; }
    int getWheelDelta() const { return mWheelDelta; }
    void setWheelDelta(int delta) { mWheelDelta = delta; }

    /// The targets are elements, or null.
    LiveObject* getTarget() const { return mTarget.get(); }
    void setTarget(LiveObject* target) { mTarget = target; }
    LiveObject* getRelatedTarget() const { return mRelatedTarget.get(); }
    void setRelatedTarget(LiveObject* target) { mRelatedTarget = target; }

    /// "mousedown" and so on; empty without an event type.
    String getW3CEventName() const;
    String getLogInfo() const;

private:
    EventID mEvent = EventID::NoEvent;
    int mButton = kNoButton;
    Location mScreenLocation;
    Location mClientLocation;
    int mClickCount = 0;
    int mWheelDelta = 0;
    Ref<LiveObject> mTarget;
    Ref<LiveObject> mRelatedTarget;
};

} // namespace Quorvel
