/*
 * Walks the graph depth first along an explicit path and gives each finished group of nodes one
 * image. A group finishes only after the other groups it leads to, so makeImage finds their images
 * ready. The array of images must keep its place on the context's stack until the destructor cuts
 * the stack back to it.
 */
#include "ztscript/lifetime/Mirror.h"

#include "ztscript/duktape/Properties.h"

#include <algorithm>
#include <limits>

namespace ZtScript {

namespace {

constexpr std::uint32_t kUnseen = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kDone = kUnseen - 1;

} // namespace

Mirror::Mirror(duk_context* context, const ReferenceGraph& graph, std::vector<HeapValue> images)
    : mContext(context)
    , mGraph(graph)
    , mArrayOfImages(duk_push_bare_array(context))
    , mImages(std::move(images))
    , mPlaces(mImages.size(), kDone)
{
    // Nodes that came with an entry in the given images count as done; those added here begin
    // unseen and without an image.
    mImages.resize(graph.size());
    mPlaces.resize(graph.size(), kUnseen);
}

Mirror::~Mirror()
{
    duk_set_top(mContext, mArrayOfImages);
}

HeapValue Mirror::getImage(Node node)
{
    reach(node);
    while (!mPath.empty()) {
        Visit& visit = mPath.back();
        const auto successors = mGraph.getSuccessors(visit.node);
        if (visit.nextEdge < successors.size())
            reach(successors[visit.nextEdge++]);
        else
            leave(visit.node);
    }
    return mImages[node];
}

void Mirror::reach(Node node)
{
    if (mGraph.isAlive(node) || mPlaces[node] == kDone)
        return;
    if (mPlaces[node] == kUnseen) {
        mPlaces[node] = static_cast<std::uint32_t>(mOpen.size());
        mGroupStarts.push_back(mPlaces[node]);
        mOpen.push_back(node);
        mPath.push_back({node, 0});
    }
    // In a cycle of nodes at places 0, 1 and 2, the edge back to 0 drops the starts 2 and 1.
    // Leaving the last two nodes then closes nothing, and leaving the first closes all three as
    // one group.
    while (mGroupStarts.back() > mPlaces[node])
        mGroupStarts.pop_back();
}

void Mirror::leave(Node node)
{
    mPath.pop_back();
    const std::uint32_t start = mPlaces[node];
    if (mGroupStarts.back() != start)
        return;

    const auto group = std::span(mOpen).subspan(start);
    const HeapValue image = makeImage(group);
    for (const Node member : group) {
        mImages[member] = image;
        mPlaces[member] = kDone;
    }
    mOpen.resize(start);
    mGroupStarts.pop_back();
}

HeapValue Mirror::makeImage(std::span<const Node> group)
{
    std::vector<HeapValue> parts;
    for (const Node member : group) {
        for (const Node successor : mGraph.getSuccessors(member)) {
            if (mImages[successor])
                parts.push_back(mImages[successor]);
        }
    }
    // Members of this group have no image yet, so edges inside it add nothing. A single part
    // serves as the image itself; two or more need an array.
    if (parts.size() <= 1)
        return parts.empty() ? nullptr : parts.front();

    pushBareArray(mContext, parts, [this](HeapValue part) { duk_push_heapptr(mContext, part); });
    const HeapValue image = duk_get_heapptr(mContext, -1);
    duk_put_prop_index(mContext, mArrayOfImages, duk_get_length(mContext, mArrayOfImages));
    return image;
}

} // namespace ZtScript
