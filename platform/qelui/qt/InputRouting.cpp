#include "qelui/qt/InputRouting.h"

#include "qelui/events/CallbackScope.h"
#include "qelui/nodes/UI_Container.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/InputTracking.h"
#include "qelui/qt/KeyMap.h"
#include "qelui/qt/NodeBridge.h"

#include <QApplication>
#include <QScopedValueRollback>
#include <QtEvents>

namespace qelui::qt {

namespace {

using namespace ui;

// The event that is being sent on by this file, and must not be routed again.
const QEvent* sPassedOn = nullptr;

// Qt sends the moves of a drag to the node that was pressed, and tells it that the mouse has left only once
// the button is let go. This is that node while the drag is outside it, or after it ended there until Qt
// tells the leave; it is compared, never followed.
const UI_Node* sLeftWhileHeld = nullptr;

void PassOn(QWidget& receiver, QEvent& event)
{
    const QScopedValueRollback<const QEvent*> passing(sPassedOn, &event);
    QCoreApplication::sendEvent(&receiver, &event);
}

void CollectTree(UI_Node& node, std::vector<NodePtr>& nodes)
{
    nodes.emplace_back(&node);
    if (const auto* container = dynamic_cast<UI_Container*>(&node)) {
        for (const NodePtr& child : container->GetChildren())
            CollectTree(*child, nodes);
    }
}

bool OfferToWholeWindow(UI_Node& target, const KeyboardEvent& key)
{
    if (target.GetBridge().preKeyboard(target, key))
        return true;
    std::vector<NodePtr> nodes;
    CollectTree(target.UI_GetRootNode(), nodes);
    return std::ranges::any_of(nodes,
        [&](const NodePtr& node) { return node != &target && node->GetBridge().preKeyboard(target, key); });
}

bool OfferToControl(QObject& control, QKeyEvent& event)
{
    event.accept();
    return control.event(&event) && event.isAccepted();
}

bool OfferToParents(UI_Node& target, const KeyboardEvent& key)
{
    for (NodePtr node = &target; node; node = node->UI_GetParentNode()) {
        if ((node != &target && node->GetBridge().keyboard(target, key)) || node->UI_HandleKey(key))
            return true;
    }
    return false;
}

void OfferToHost(UI_Node& target, QKeyEvent& event)
{
    const UI_Node* node = &target;
    while (node && !node->UI_IsHosts())
        node = node->UI_GetParentNode();
    if (node)
        PassOn(node->GetWidget(), event);
}

MouseButton ToMouseButton(Qt::MouseButton button)
{
    switch (button) {
    case Qt::NoButton:
        return MouseButton::None;
    case Qt::LeftButton:
        return MouseButton::Left;
    case Qt::MiddleButton:
        return MouseButton::Middle;
    case Qt::RightButton:
        return MouseButton::Right;
    default:
        return MouseButton::Other;
    }
}

MouseEvent ToMouseEvent(const QSinglePointEvent& event, PointF position)
{
    static int clickCount = 1;
    const MouseButton button = ToMouseButton(event.button());
    switch (event.type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
        clickCount = event.type() == QEvent::MouseButtonDblClick ? 2 : 1;
        return {PointerAction::Press, button, position, clickCount, 0};
    case QEvent::MouseButtonRelease:
        return {PointerAction::Release, button, position, clickCount, 0};
    case QEvent::Wheel:
        return {PointerAction::Wheel, button, position, 0,
            static_cast<const QWheelEvent&>(event).angleDelta().y()};
    default:
        return {PointerAction::Move, button, position, 0, 0};
    }
}

// A control that never saw the release would stay pressed. One far outside it lets go without a click.
void ReleaseOutside(QWidget& receiver, const QSinglePointEvent& release)
{
    if (!receiver.inherits("QAbstractButton") && !receiver.inherits("QAbstractSlider"))
        return;
    const QPointF outside(-QWIDGETSIZE_MAX, -QWIDGETSIZE_MAX);
    QMouseEvent event(QEvent::MouseButtonRelease, outside, outside, release.button(), release.buttons(),
        release.modifiers());
    PassOn(receiver, event);
}

// Tells the target that the mouse has left it when a drag takes it outside; the moves out there are the
// control's own. The move that comes back in is the target's again, and enters it anew.
bool IsDraggedOutside(UI_Node& target, const QSinglePointEvent& event, QPointF position)
{
    if (event.type() == QEvent::MouseButtonPress)
        sLeftWhileHeld = nullptr;
    if (event.type() != QEvent::MouseMove || event.buttons() == Qt::NoButton)
        return false;

    const bool outside = !target.GetWidget().rect().contains(position.toPoint());
    const bool wasOutside = sLeftWhileHeld == &target;
    sLeftWhileHeld = outside ? &target : nullptr;
    if (outside && !wasOutside)
        target.GetBridge().mouse(target, {PointerAction::Leave, MouseButton::None, ToPointF(position), 0, 0});
    return outside;
}

bool TakesTabFocus(const QWidget& widget)
{
    return (widget.focusPolicy() & Qt::TabFocus) && widget.isEnabled() && widget.isVisibleTo(widget.window());
}

} // namespace

bool RouteKey(UI_Node& node, QWidget& receiver, QKeyEvent& event)
{
    if (&event == sPassedOn || !receiver.isEnabled()
        || (event.type() == QEvent::KeyRelease && event.isAutoRepeat()))
        return false;

    const CallbackScope scope(node);
    const KeyboardEvent key = ToKeyboardEvent(event);
    TrackKey(key, event);
    const bool used = OfferToWholeWindow(node, key) || node.GetBridge().keyboard(node, key);
    if (node.UI_IsHosts())
        return used;

    // Qt would take the key up the widgets without saying whose it was, so it is taken up the nodes here.
    if (!used && !OfferToControl(receiver, event) && !OfferToParents(node, key))
        OfferToHost(node, event);
    event.accept();
    return true;
}

bool RouteMouse(UI_Node& node, QWidget& receiver, QSinglePointEvent& event)
{
    if (&event == sPassedOn || !receiver.isEnabled())
        return false;

    TrackMouse(event);
    UI_Node* target = &node;
    while (target && !target->GetBridge().mouse)
        target = target->UI_GetParentNode();
    if (!target)
        return false;

    const CallbackScope scope(node);
    const QPointF position = target->GetWidget().mapFromGlobal(receiver.mapToGlobal(event.position()));
    if (IsDraggedOutside(*target, event, position))
        return false;
    if (!target->GetBridge().mouse(*target, ToMouseEvent(event, ToPointF(position))))
        return false;
    if (event.type() == QEvent::MouseButtonRelease)
        ReleaseOutside(receiver, event);
    event.accept();
    return true;
}

void RouteLeave(UI_Node& node)
{
    if (std::exchange(sLeftWhileHeld, nullptr) == &node || !node.GetBridge().mouse || node.UI_IsDisabled())
        return;
    const PointF position = ToPointF(node.GetWidget().mapFromGlobal(QCursor::pos()));
    node.GetBridge().mouse(node, {PointerAction::Leave, MouseButton::None, position, 0, 0});
}

bool MoveFocus(UI_Node& window, bool forward)
{
    std::vector<NodePtr> nodes;
    CollectTree(window, nodes);
    if (!forward)
        std::ranges::reverse(nodes);

    const QWidget* focused = window.GetWidget().focusWidget();
    while (focused && !NodeOf(*focused))
        focused = focused->parentWidget();
    const auto current = std::ranges::find(nodes, focused ? NodeOf(*focused) : nullptr, &NodePtr::get);
    if (current != nodes.end())
        std::rotate(nodes.begin(), current + 1, nodes.end());

    const auto next = std::ranges::find_if(nodes, TakesTabFocus, &UI_Node::GetWidget);
    if (next == nodes.end())
        return false;
    (*next)->GetWidget().setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

} // namespace qelui::qt
