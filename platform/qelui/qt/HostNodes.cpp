#include "qelui/qt/HostNodes.h"

#include "qelui/qt/NodeBridge.h"

#include <set>

namespace qelui::qt {

namespace {

// Never destroyed: when statics are, it is too late to release a node.
std::set<ui::NodePtr>& KeptNodes()
{
    static auto& nodes = *new std::set<ui::NodePtr>;
    return nodes;
}

} // namespace

void KeepWithHostWidget(ui::NodePtr node)
{
    QObject::connect(
        &node->GetWidget(), &QObject::destroyed, &node->GetBridge().GetSignalContext(), [kept = node.get()] {
            const ui::NodePtr hold(kept);
            KeptNodes().erase(hold);
        });
    KeptNodes().insert(std::move(node));
}

void ReleaseHostNodes()
{
    std::exchange(KeptNodes(), {});
}

} // namespace qelui::qt
