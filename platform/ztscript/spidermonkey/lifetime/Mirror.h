#pragma once

#include "ztscript/lifetime/ReferenceGraph.h"

#include <boost/noncopyable.hpp>
#include <js/RootingAPI.h>
#include <span>
#include <vector>

namespace ZtScript::SpiderMonkey {

/// Copies native references into the script heap, for the nodes of a graph that are not known to be alive.
/// The image of a node is a script value that keeps alive every script object that the node leads to.
///
/// Nodes that all lead to each other share an image, so a window costs one array however many children it
/// has. Those groups are found by Gabow's path-based search, without recursion. The images are kept by their
/// place in a rooted array, since the collector may move them whenever one is made.
class Mirror : private boost::noncopyable {
public:
    using Node = ReferenceGraph::Node;

    /// `objects` has the script objects of the first nodes, which lead nowhere; undefined where there is
    /// none.
    Mirror(JSContext* context, const ReferenceGraph& graph, JS::HandleValueVector objects);

    /// Undefined when the node leads to no script object.
    void getImage(Node node, JS::MutableHandleValue image);

private:
    static constexpr std::int32_t kNoImage = -1;

    struct Visit {
        Node node;
        std::uint32_t nextEdge;
    };

    void reach(Node node);
    void leave(Node node);
    std::int32_t makeImage(std::span<const Node> group);
    std::int32_t keep(JS::HandleValue image);

    JSContext* mContext;
    const ReferenceGraph& mGraph;
    JS::RootedObject mKept;
    std::uint32_t mKeptCount = 0;
    /// For each node the place of its image in mKept, or kNoImage.
    std::vector<std::int32_t> mImages;
    /// For each node its place in mOpen, or that it has none yet or any more.
    std::vector<std::uint32_t> mPlaces;
    std::vector<Visit> mPath;
    /// The nodes whose group is not complete, and the places where a group may begin.
    std::vector<Node> mOpen;
    std::vector<std::uint32_t> mGroupStarts;
};

} // namespace ZtScript::SpiderMonkey
