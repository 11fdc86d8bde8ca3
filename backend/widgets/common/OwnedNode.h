#pragma once

#include "qelui/nodes/UI_Container.h"

namespace Quorvel {

/// Holds a node on behalf of a widget. The toolkit may keep the node for longer, so letting go of it also
/// takes away its callbacks and its place in its parent.
template <class Node>
class OwnedNode : private boost::noncopyable {
public:
    explicit OwnedNode(boost::intrusive_ptr<Node> node = qelui::MakeRef<Node>())
        : mNode(std::move(node))
    {
    }

    ~OwnedNode()
    {
        mNode->UI_RemoveCallbacks();
        removeFromParent();
    }

    Node* get() const { return mNode.get(); }
    Node* operator->() const { return get(); }
    Node& operator*() const { return *mNode; }

    void removeFromParent() const
    {
        if (qelui::ui::UI_Container* parent = mNode->UI_GetParentNode())
            parent->ChildRemove(*mNode);
    }

private:
    const boost::intrusive_ptr<Node> mNode;
};

} // namespace Quorvel
