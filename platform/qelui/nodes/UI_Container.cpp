/*
 * Keeps the list of children and the Qt widgets behind them in step. A node's wish to be shown is
 * carried across adoption and removal in `mShownOnceAdopted`, while the widgets of a host are
 * neither moved nor hidden.
 */
#include "qelui/nodes/UI_Container.h"

#include "qelui/qt/NodeBridge.h"

#include <QApplication>

namespace qelui::ui {

UI_Container::~UI_Container()
{
    for (const NodePtr& child : mChildren)
        child->mParent = nullptr;
    // The widget may outlive the node. Hidden, it also lets its children go without repainting for each.
    if (!UI_IsHosts() && qApp && GetWidget().isVisible())
        GetWidget().hide();
}

void UI_Container::ChildPushBack(NodePtr child)
{
    UI_Node& node = *child;
    if (node.mParent)
        node.mParent->ChildRemove(node);

    // Must be read before the flag is cleared, as a node without a parent records its wish only
    // there.
    const bool shown = node.UI_IsShown();
    node.mShownOnceAdopted = false;
    node.mParent = this;
    node.mPlaceInParent = mChildren.insert(mChildren.end(), std::move(child));
    if (qt::WidgetHolder& holder = node.GetBridge().GetHolder(); !holder.IsHosts()) {
        holder.MoveInto(GetBridge().GetHolder());
        holder.GetWidget().setVisible(shown);
    }
}

void UI_Container::ChildRemove(UI_Node& child)
{
    if (child.mParent != this)
        return;

    // The list may own the last reference, and the child is still used after the erasure.
    const NodePtr hold(&child);
    child.mParent = nullptr;
    mChildren.erase(child.mPlaceInParent);
    if (!child.UI_IsHosts() && qApp) {
        child.mShownOnceAdopted = child.UI_IsShown();
        child.GetWidget().hide();
    }
}

} // namespace qelui::ui
