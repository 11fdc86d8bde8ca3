#include "qelui/qt/NodeBridge.h"

#include "qelui/events/CallbackScope.h"
#include "qelui/penrake/Penrake.h"
#include "qelui/qt/InputRouting.h"
#include "qelui/qt/PaintScope.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QScopedValueRollback>
#include <QtEvents>

namespace qelui::qt {

namespace {

// Never destroyed, since nodes may be released by the destructors of other statics. Qt's hash keeps its
// entries in blocks, where a standard map allocates one for every node of a large form.
QHash<const QObject*, ui::UI_Node*>& Registry()
{
    static auto& nodes = *new QHash<const QObject*, ui::UI_Node*>;
    return nodes;
}

} // namespace

NodeBridge::NodeBridge(ui::UI_Node& node, boost::intrusive_ptr<WidgetHolder> holder)
    : preKeyboard(node)
    , keyboard(node)
    , mouse(node)
    , draw(node)
    , focusChanged(node)
    , mNode(node)
    , mHolder(std::move(holder))
    , mRegisteredWidget(&mHolder->GetWidget())
{
    QWidget& widget = mHolder->GetWidget();
    mKeyWidget = widget.focusProxy() ? widget.focusProxy() : &widget;
    mSurface = &SurfaceOf(widget);
    Registry()[&widget] = &node;
    mKeyWidget->installEventFilter(this);
    if (mSurface != mKeyWidget)
        mSurface->installEventFilter(this);

    if (mHolder->IsHosts()) {
        connect(&widget, &QObject::destroyed, this, [this] { Unregister(); });
    } else {
        widget.setAttribute(Qt::WA_NoMousePropagation);
        mSurface->setMouseTracking(true);
    }
}

NodeBridge::~NodeBridge()
{
    Unregister();
}

void NodeBridge::Unregister()
{
    const auto found = Registry().find(mRegisteredWidget);
    if (found != Registry().end() && found.value() == &mNode)
        Registry().erase(found);
    mKeyWidget = mSurface = nullptr;
    mFocused = false;
}

std::vector<ui::NodePtr> NodeBridge::GetAllNodes()
{
    std::vector<ui::NodePtr> nodes;
    for (ui::UI_Node* node : std::as_const(Registry())) {
        if (node->IsReferenced())
            nodes.emplace_back(node);
    }
    return nodes;
}

bool NodeBridge::HasFocus() const
{
    // In a window that is not active yet, a request is granted without an event.
    return mFocused || (mRequestedFocus && mKeyWidget && mKeyWidget->window()->focusWidget() == mKeyWidget);
}

void NodeBridge::RequestFocus(ui::FocusChangeReason reason)
{
    if (!mFocused)
        mRequestedFocus = reason;
    const bool byMnemonic = reason == ui::FocusChangeReason::Mnemonic;
    mHolder->GetWidget().setFocus(byMnemonic ? Qt::ShortcutFocusReason : Qt::OtherFocusReason);
}

bool NodeBridge::eventFilter(QObject* watched, QEvent* event)
{
    // Asks the node only about the few events that concern it, since every event of the widget passes here.
    const auto reaches = [&](const QObject* part) { return watched == part && mNode.IsReferenced(); };
    switch (event->type()) {
    case QEvent::Paint:
        return reaches(mSurface) && Paint(*mSurface);
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        return reaches(mKeyWidget) && RouteKey(mNode, *mKeyWidget, *static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        return reaches(mSurface) && RouteMouse(mNode, *mSurface, *static_cast<QSinglePointEvent*>(event));
    case QEvent::Leave:
        if (reaches(mSurface))
            RouteLeave(mNode);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A pop-up borrows the focus from its control, which keeps it as far as clients are concerned.
        if (reaches(mKeyWidget) && static_cast<QFocusEvent*>(event)->reason() != Qt::PopupFocusReason)
            ChangeFocus(event->type() == QEvent::FocusIn);
        return false;
    default:
        return false;
    }
}

bool NodeBridge::Paint(QWidget& surface)
{
    if (!draw || mDrawing)
        return mDrawing;

    const ui::CallbackScope scope(mNode);
    const QScopedValueRollback drawing(mDrawing, true);
    const PaintScope painting(surface);
    penrake::Penrake penrake(surface);
    return draw(mNode, penrake);
}

void NodeBridge::ChangeFocus(bool focused)
{
    const auto reason = std::exchange(mRequestedFocus, std::nullopt).value_or(ui::FocusChangeReason::User);
    if (std::exchange(mFocused, focused) != focused)
        focusChanged(mNode, reason);
}

ui::UI_Node* NodeOf(const QObject& widget)
{
    const auto found = std::as_const(Registry()).find(&widget);
    return found != Registry().cend() && found.value()->IsReferenced() ? found.value() : nullptr;
}

QWidget& SurfaceOf(QWidget& widget)
{
    const auto* area = qobject_cast<QAbstractScrollArea*>(&widget);
    return area ? *area->viewport() : widget;
}

} // namespace qelui::qt
