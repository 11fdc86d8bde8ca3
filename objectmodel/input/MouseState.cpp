#include "quorvel/input/MouseState.h"

namespace Quorvel {

MouseState::MouseState(
    EventID event, int button, Location screen, Location client, int clickCount, int wheelDelta)
    : mEvent(event)
    , mButton(button)
    , mScreenLocation(screen)
    , mClientLocation(client)
    , mClickCount(clickCount)
    , mWheelDelta(wheelDelta)
{
}

String MouseState::getW3CEventName() const
{
    static constexpr const char* kNames[] = {
        "", "mousedown", "mouseup", "click", "mousemove", "mouseover", "mouseout"};
    const auto index = static_cast<std::size_t>(mEvent);
    return index < std::size(kNames) ? kNames[index] : "";
}

String MouseState::getLogInfo() const
{
    return String::print("btn:%d screenXY:%d/%d clientXY:%d/%d target:%lX relTarget:%lX", mButton,
        mScreenLocation.x, mScreenLocation.y, mClientLocation.x, mClientLocation.y, getTarget(),
        getRelatedTarget());
}

} // namespace Quorvel
