/*
 * Carries geometry both ways between the element and the toolkit window. Setters only change the
 * toolkit window; its move and size events then come back through onContainerMove() and
 * onContainerResize(), which update the element's properties before they notify its handlers.
 * Bounds, location and size use the window's local rectangle, the frame versions its global
 * structure rectangle. mSuppressNotify silences the handlers but not the property updates. The
 * window's title, tool tip, opacity and activation are passed through here too.
 */
#include "backend/windows/BrenloWindow.h"

#include "backend/core/Conversions.h"
#include "objectmodel/WindowElementBase.h"
#include "objectmodel/values/Dimension.h"
#include "objectmodel/values/Point.h"
#include "qelcore/geom/Coordinate.h"
#include "ztcore/base/ScopedValue.h"

namespace Quorvel {

namespace {

constexpr Size kPreferredSize{50, 30};

Rect toEdges(const qelui::Rect& rect)
{
    const double left = rect.x;
    const double top = rect.y;
    // An origin of 10, 20 with a size of 300 by 200 becomes the edges 10, 20, 310, 220.
    return {left, top, left + rect.width, top + rect.height};
}

qelui::Rect toWholeRect(const Rect& rect)
{
    using qelcore::geom::TruncateCoordinate;
    // The width is taken from the unrounded edges and then truncated by itself. For the edges 10.6
    // and 110.4 the calls get 10.6 and 99.8; the right edge is never truncated.
    return {TruncateCoordinate(rect.left), TruncateCoordinate(rect.top), TruncateCoordinate(rect.width()),
        TruncateCoordinate(rect.height())};
}

qelui::Rect movedTo(const qelui::Rect& rect, Location location)
{
    return {location.x, location.y, rect.width, rect.height};
}

} // namespace

Size BrenloWindow::getPreferredSize() const
{
    return kPreferredSize;
}

Rect BrenloWindow::getBounds() const
{
    return toEdges(getWindow().UI_GetLocalRect());
}

void BrenloWindow::setBounds(const Rect& bounds)
{
    getWindow().UI_SetLocalRect(toWholeRect(bounds));
}

Location BrenloWindow::getLocation() const
{
    const qelui::Rect content = getWindow().UI_GetLocalRect();
    return {content.x, content.y};
}

void BrenloWindow::setLocation(Location location)
{
    // The current rectangle is read first so that the size goes back unchanged with the new
    // origin.
    getWindow().UI_SetLocalRect(movedTo(getWindow().UI_GetLocalRect(), location));
}

Size BrenloWindow::getSize() const
{
    const qelui::Rect content = getWindow().UI_GetLocalRect();
    return {content.width, content.height};
}

void BrenloWindow::setSize(Size size)
{
    getWindow().UI_SetContentSize(size.width, size.height);
}

Rect BrenloWindow::getFrameBounds() const
{
    return toEdges(getWindow().UI_GetGlobalStructureRect());
}

void BrenloWindow::setFrameBounds(const Rect& bounds)
{
    // A move handler may drop the last other reference to the element, so one is held until the
    // method returns.
    const Ref<ElementBase> element = &getElement();
    const Location before = getLocation();
    {
        // Events raised during the change still update the properties, but their handlers stay
        // quiet. The block has to end before notifyGeometry(), which would otherwise be silenced
        // too.
        const ZtCore::ScopedValue quiet(mSuppressNotify, true);
        getWindow().UI_SetGlobalStructureRect(toWholeRect(bounds));
    }
    // This compares the content's origin, not the frame's. Pulling out only the right edge of the
    // frame leaves it in place, so no onMove is sent.
    if (getLocation() != before)
        notifyGeometry(kQvEventOnMove);
}

Location BrenloWindow::getFrameLocation() const
{
    const qelui::Rect frame = getWindow().UI_GetGlobalStructureRect();
    return {frame.x, frame.y};
}

void BrenloWindow::setFrameLocation(Location location)
{
    getWindow().UI_SetGlobalStructureRect(movedTo(getWindow().UI_GetGlobalStructureRect(), location));
}

void BrenloWindow::setOpacity(double opacity)
{
    // NaN fails both comparisons and is ignored as well.
    if (opacity >= 0 && opacity <= 1)
        getWindow().UI_SetOpacity(opacity);
}

void BrenloWindow::setActive(bool active)
{
    // Remembered for later, because showModeless() reads it when the window is shown; the lines
    // below act on the window at once.
    mActivateOnShow = active;
    if (active)
        getWindow().UI_Activate();
    else
        getWindow().UI_UpdateKeyboardFocusStateDueToLoss();
}

String BrenloWindow::getHelpTip() const
{
    return hostStringToString(getWindow().UI_GetToolTip());
}

void BrenloWindow::setHelpTip(const String& text)
{
    getWindow().UI_SetToolTip(stringToHostString(text));
}

String BrenloWindow::getText() const
{
    return hostStringToString(getWindow().UI_GetTitle());
}

void BrenloWindow::setText(const String& text)
{
    getWindow().UI_SetTitle(stringToHostString(text));
}

void BrenloWindow::onContainerMove(bool moving)
{
    // The properties come first, so that a handler reads the new location and not the old one.
    updateGeometry(kQvProperty_Location);
    notifyGeometry(moving ? kQvEventOnMoving : kQvEventOnMove);
}

void BrenloWindow::onContainerResize(bool sizing)
{
    updateGeometry(kQvProperty_Size);
    // A resize may come from maximizing, minimizing or restoring, so both states are read again
    // before the resize handler runs.
    for (const int id : {kQvProperty_Maximized, kQvProperty_Minimized})
        getElement().refreshPropertyFromView(id);
    replaceCompleteBounds(getBounds());
    notifyGeometry(sizing ? kQvEventOnResizing : kQvEventOnResize);
}

// The desktop may move and resize at once, and the handler of either change must read both. The other value
// is brought up to date only when the element holds one, and has given it to the window: a window that is not
// laid out yet has no size of its own, and a value that the script has set and not yet pushed stays.
void BrenloWindow::updateGeometry(int changedId)
{
    // After a move, the location is written in any case, and the size only if both conditions hold
    // for it. After a resize it is the other way round.
    const auto isFollowed = [&](int id) {
        return id == changedId
            || (getElement().hasPropertyValue(id) && getElement().isViewPropertyCurrent(id));
    };
    if (isFollowed(kQvProperty_Location))
        uiElementUpdateProperty(kQvProperty_Location, makeRef<Point>(getLocation()));
    if (isFollowed(kQvProperty_Size))
        uiElementUpdateProperty(kQvProperty_Size, makeRef<Dimension>(getSize()));
    // Maximizing and restoring change the thickness of the frame.
    updateFrameLocation();
    updateFrameSize();
}

void BrenloWindow::updateFrameLocation()
{
    // A frame location that has been set on the element but not yet pushed to the window is left
    // alone, and not overwritten with the window's old one.
    if (getElement().isViewPropertyCurrent(kQvProperty_FrameLocation))
        uiElementUpdateProperty(kQvProperty_FrameLocation, makeRef<Point>(getFrameLocation()));
}

void BrenloWindow::updateFrameSize()
{
    const qelui::Rect frame = getWindow().UI_GetGlobalStructureRect();
    if (getElement().isViewPropertyCurrent(kQvProperty_FrameSize))
        uiElementUpdateProperty(kQvProperty_FrameSize, makeRef<Dimension>(frame.width, frame.height));
}

void BrenloWindow::notifyGeometry(const char* eventName)
{
    // A hidden window sends no geometry events, although its properties have been updated by then.
    if (!mSuppressNotify && getVisible())
        getElement().notifyEvent(eventName);
}

} // namespace Quorvel
