/*
 * Gives a host's widget its node, reusing the one it already has if that is of the wanted kind.
 */
#include "qelui/host/HostWidgets.h"

#include "qelcore/config/ErrorManager.h"
#include "qelui/qt/HostNodes.h"
#include "qelui/qt/NodeBridge.h"

namespace qelui::host {

namespace {

template <typename Node>
boost::intrusive_ptr<Node> Wrap(QWidget& widget)
{
    if (ui::UI_Node* existing = qt::NodeOf(widget)) {
        if (auto* node = dynamic_cast<Node*>(existing))
            return node;
        qelcore::config::ThrowError("$$$/qelui/Error/WrappedTwice=The widget has a node of another kind.");
    }
    auto node = MakeRef<Node>(widget);
    // Without this the node would live only as long as the caller's reference, and the next call
    // would make another.
    qt::KeepWithHostWidget(node);
    return node;
}

} // namespace

boost::intrusive_ptr<ui::OS_Window> WrapWindow(QWidget& widget)
{
    return Wrap<ui::OS_Window>(*widget.window());
}

boost::intrusive_ptr<ui::UI_SubView> WrapWidget(QWidget& widget)
{
    return Wrap<ui::UI_SubView>(widget);
}

} // namespace qelui::host
