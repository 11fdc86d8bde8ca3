#include "qelui/qt/NodeBridge.h"

#include "qelui/events/CallbackScope.h"
#include "qelui/penrake/Penrake.h"
#include "qelui/qt/InputRouting.h"
#include "qelui/qt/PaintScope.h"

#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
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

/// The focus proxies and viewports that bridges watch besides their widgets. Never destroyed, as above.
QHash<const QObject*, NodeBridge*>& Parts()
{
    static auto& bridges = *new QHash<const QObject*, NodeBridge*>;
    return bridges;
}

/// The filter of every watched widget. A filter of its own would make each bridge an object of Qt's, with
/// its private data and the guard by which the widget refers to it. A part that is no window is watched
/// from the application, where a filter costs the widget nothing; a window is watched on itself, so that
/// the filters that its window installs later still see its events first.
class SharedFilter : public QObject {
public:
    /// Answers whether the part is watched on itself.
    static bool Watch(QWidget& part)
    {
        static auto& onWidgets = *new SharedFilter(true);
        static auto& onApplication = *new SharedFilter(false);
        onApplication.WatchApplication();
        if (!part.isWindow())
            return false;
        part.installEventFilter(&onWidgets);
        return true;
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return NodeBridge::Filter(*watched, *event, mOnWidgets);
    }

private:
    explicit SharedFilter(bool onWidgets)
        : mOnWidgets(onWidgets)
    {
    }

    void WatchApplication()
    {
        if (mApplication == QCoreApplication::instance())
            return;
        mApplication = QCoreApplication::instance();
        mApplication->installEventFilter(this);
    }

    const bool mOnWidgets;
    QPointer<QCoreApplication> mApplication;
};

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
    mKeyWidgetWatchedOnItself = Watch(*mKeyWidget);
    mSurfaceWatchedOnItself = mSurface != mKeyWidget ? Watch(*mSurface) : mKeyWidgetWatchedOnItself;

    if (mHolder->IsHosts()) {
        QObject::connect(&widget, &QObject::destroyed, &GetSignalContext(), [this] { Unregister(); });
    } else {
        widget.setAttribute(Qt::WA_NoMousePropagation);
        mSurface->setMouseTracking(true);
    }
}

NodeBridge::~NodeBridge()
{
    Unregister();
}

bool NodeBridge::Watch(QWidget& part)
{
    if (&part != mRegisteredWidget)
        Parts()[&part] = this;
    return SharedFilter::Watch(part);
}

void NodeBridge::Unregister()
{
    const auto found = Registry().find(mRegisteredWidget);
    if (found != Registry().end() && found.value() == &mNode)
        Registry().erase(found);
    for (const QWidget* part : {mKeyWidget, mSurface}) {
        const auto watcher = part != mRegisteredWidget ? Parts().find(part) : Parts().end();
        if (watcher != Parts().end() && watcher.value() == this)
            Parts().erase(watcher);
    }
    mKeyWidget = mSurface = nullptr;
    mFocused = false;
}

QObject& NodeBridge::GetSignalContext()
{
    if (!mSignalContext)
        mSignalContext = std::make_unique<QObject>();
    return *mSignalContext;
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

bool NodeBridge::Filter(const QObject& watched, QEvent& event, bool onWidget)
{
    // Every event of the application passes here, so the bridge is looked up only for the few events that
    // concern a node. A part that is watched on itself is served there alone.
    const auto reached = [&](QWidget* NodeBridge::*part) -> NodeBridge* {
        ui::UI_Node* node = NodeOf(watched);
        NodeBridge* bridge = node ? &node->GetBridge() : Parts().value(&watched);
        return bridge && bridge->*part == &watched && bridge->IsWatchedOnItself(watched) == onWidget
                && bridge->mNode.IsReferenced()
            ? bridge
            : nullptr;
    };
    switch (event.type()) {
    case QEvent::Paint: {
        NodeBridge* bridge = reached(&NodeBridge::mSurface);
        return bridge && bridge->Paint(*bridge->mSurface);
    }
    case QEvent::KeyPress:
    case QEvent::KeyRelease: {
        NodeBridge* bridge = reached(&NodeBridge::mKeyWidget);
        return bridge && RouteKey(bridge->mNode, *bridge->mKeyWidget, static_cast<QKeyEvent&>(event));
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseMove:
    case QEvent::Wheel: {
        NodeBridge* bridge = reached(&NodeBridge::mSurface);
        return bridge && RouteMouse(bridge->mNode, *bridge->mSurface, static_cast<QSinglePointEvent&>(event));
    }
    case QEvent::Leave:
        if (NodeBridge* bridge = reached(&NodeBridge::mSurface))
            RouteLeave(bridge->mNode);
        return false;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // A pop-up borrows the focus from its control, which keeps it as far as clients are concerned.
        if (static_cast<QFocusEvent&>(event).reason() == Qt::PopupFocusReason)
            return false;
        if (NodeBridge* bridge = reached(&NodeBridge::mKeyWidget))
            bridge->ChangeFocus(event.type() == QEvent::FocusIn);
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
