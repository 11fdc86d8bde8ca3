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
        if (mHandedBack)
            return;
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

    /// Lets go of a host's node at once, and leaves it where it is: it may come to serve another widget.
    void handBack()
    {
        if (!std::exchange(mHandedBack, true))
            mNode->UI_RemoveCallbacks();
    }

private:
    const boost::intrusive_ptr<Node> mNode;
    bool mHandedBack = false;
};

} // namespace Quorvel
