#pragma once

#include "qelui/nodes/UI_Node.h"

namespace qelui::ui {

/// A node that holds references to child nodes. Their order is the order of drawing and of the Tab key.
class QELUI_API UI_Container : public UI_Node {
public:
    /// Appends a node, taking it from its former parent. A host's widget stays where the host put it.
    void ChildPushBack(NodePtr child);

    /// Takes a child off the screen and releases it. Any other node is ignored.
    void ChildRemove(UI_Node& child);

    const std::list<NodePtr>& GetChildren() const { return mChildren; }

protected:
    using UI_Node::UI_Node;
    ~UI_Container() override;

private:
    std::list<NodePtr> mChildren;
};

} // namespace qelui::ui
