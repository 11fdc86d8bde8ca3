#pragma once

#include "ztscript/duktape/Attachment.h"
#include "ztscript/lifetime/ReferenceGraph.h"

#include <duktape.h>

namespace ZtScript {

/// Copies native references into the script heap, for the nodes of a graph that are not known to be alive.
/// The image of a node is a script value that keeps alive every script object that the node leads to.
///
/// Nodes that all lead to each other share an image, so a window costs one array however many children it
/// has. Those groups are found by Gabow's path-based search, without recursion.
class Mirror : private boost::noncopyable {
public:
    using Node = ReferenceGraph::Node;

    /// `images` has the script objects of the first nodes, which lead nowhere. An array on the stack keeps
    /// the other images for as long as the mirror exists.
    Mirror(duk_context* context, const ReferenceGraph& graph, std::vector<HeapValue> images);
    ~Mirror();

    /// Null when the node leads to no script object.
    HeapValue getImage(Node node);

private:
    struct Visit {
        Node node;
        std::uint32_t nextEdge;
    };

    void reach(Node node);
    void leave(Node node);
    HeapValue makeImage(std::span<const Node> group);

    duk_context* mContext;
    const ReferenceGraph& mGraph;
    duk_idx_t mArrayOfImages;
    std::vector<HeapValue> mImages;
    /// For each node its place in mOpen, or that it has none yet or any more.
    std::vector<std::uint32_t> mPlaces;
    std::vector<Visit> mPath;
    /// The nodes whose group is not complete, and the places where a group may begin.
    std::vector<Node> mOpen;
    std::vector<std::uint32_t> mGroupStarts;
};

} // namespace ZtScript
