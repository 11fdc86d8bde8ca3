#pragma once

#include "qelui/nodes/UI_Node.h"
#include "qelui/qt/WidgetHolder.h"

#include <QWidget>

namespace qelui::qt {

/// The Qt side of a node: it turns the widget's events into the node's callbacks, and dies with the node.
///
/// Keys and focus are taken from the widget or its focus proxy. The mouse and painting are taken from the
/// widget or, for a scroll area, from its viewport. One filter on the application serves the widgets of all
/// nodes, so that neither a bridge nor a filter on each widget costs an object of Qt's; only windows are
/// filtered on themselves. The few nodes that connect to signals get a context for them.
class QELUI_API NodeBridge : boost::noncopyable {
public:
    NodeBridge(ui::UI_Node& node, boost::intrusive_ptr<WidgetHolder> holder);
    ~NodeBridge();

    /// Every node that is alive.
    static std::vector<ui::NodePtr> GetAllNodes();

    WidgetHolder& GetHolder() const { return *mHolder; }

    bool HasFocus() const;
    void RequestFocus(ui::FocusChangeReason reason);

    /// The context for `QObject::connect`: it dies with the bridge, and the connections with it. Made on
    /// first use.
    QObject& GetSignalContext();

    /// Turns an event of a watched widget, focus proxy or viewport into the callbacks of its node, when it
    /// comes from where the part is watched: from its own filters or from the application's. Answers true
    /// to keep the event from the widget.
    static bool Filter(const QObject& watched, QEvent& event, bool onWidget);

    ui::Callback<bool(ui::UI_Node&, const ui::KeyboardEvent&)> preKeyboard;
    ui::Callback<bool(ui::UI_Node&, const ui::KeyboardEvent&)> keyboard;
    ui::Callback<bool(ui::UI_Node&, const ui::MouseEvent&)> mouse;
    ui::Callback<bool(ui::UI_Node&, penrake::Penrake&)> draw;
    ui::Callback<void(ui::UI_Node&, ui::FocusChangeReason)> focusChanged;

private:
    /// Answers whether the part is watched on itself rather than from the application.
    bool Watch(QWidget& part);
    bool IsWatchedOnItself(const QObject& part) const
    {
        return &part == mKeyWidget ? mKeyWidgetWatchedOnItself : mSurfaceWatchedOnItself;
    }
    bool Paint(QWidget& surface);
    void ChangeFocus(bool focused);
    void Unregister();

    ui::UI_Node& mNode;
    boost::intrusive_ptr<WidgetHolder> mHolder;
    const QObject* mRegisteredWidget;
    QWidget* mKeyWidget;
    QWidget* mSurface;
    std::unique_ptr<QObject> mSignalContext;
    std::optional<ui::FocusChangeReason> mRequestedFocus;
    bool mKeyWidgetWatchedOnItself = false;
    bool mSurfaceWatchedOnItself = false;
    bool mFocused = false;
    bool mDrawing = false;
};

/// The node of a widget. Null for a widget without one, and while the node is being built or destroyed.
QELUI_API ui::UI_Node* NodeOf(const QObject& widget);

template <typename Node>
Node* NodeOf(const QObject& widget)
{
    return static_cast<Node*>(NodeOf(widget));
}

/// The part of a widget that is painted and clicked: the viewport of a scroll area, or else the widget
/// itself.
QELUI_API QWidget& SurfaceOf(QWidget& widget);

} // namespace qelui::qt
