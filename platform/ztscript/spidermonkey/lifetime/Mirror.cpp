/*
 * Walks the graph depth first from the node that getImage() is asked for, and gives each finished
 * group of mutually reachable nodes one image. reach() opens nodes and merges groups, leave()
 * closes a group, and makeImage() builds its image from those of the groups it leads to, which are
 * done by then. Results stay in mImages, so a later call walks only what is still unseen.
 */
#include "ztscript/spidermonkey/lifetime/Mirror.h"

#include "ztscript/spidermonkey/Failures.h"

#include <js/Array.h>
#include <jsapi.h>
#include <limits>

namespace ZtScript::SpiderMonkey {

namespace {

constexpr std::uint32_t kUnseen = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kDone = kUnseen - 1;

} // namespace

Mirror::Mirror(JSContext* context, const ReferenceGraph& graph, JS::HandleValueVector objects)
    : mContext(context)
    , mGraph(graph)
    , mKept(context, check(JS::NewArrayObject(context, 0)))
    , mImages(graph.size(), kNoImage)
    , mPlaces(objects.length(), kDone)
{
    // resize() leaves the first entries at kDone, so the walk takes the nodes of the script
    // objects as finished.
    mPlaces.resize(graph.size(), kUnseen);
    for (std::size_t node = 0; node < objects.length(); ++node) {
        if (objects[node].isObject())
            mImages[node] = keep(objects[node]);
    }
}

void Mirror::getImage(Node node, JS::MutableHandleValue image)
{
    reach(node);
    while (!mPath.empty()) {
        Visit& visit = mPath.back();
        const auto successors = mGraph.getSuccessors(visit.node);
        // The edge counter moves on before reach() runs, since reach() may grow mPath and leave
        // `visit` dangling.
        if (visit.nextEdge < successors.size())
            reach(successors[visit.nextEdge++]);
        else
            leave(visit.node);
    }
    if (mImages[node] == kNoImage)
        image.setUndefined();
    else
        check(JS_GetElement(mContext, mKept, static_cast<std::uint32_t>(mImages[node]), image));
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
    // An edge to an open node joins all groups above it: with starts 0, 1 and 2, an edge to place
    // 0 leaves only start 0, so the three nodes close together.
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
    const std::int32_t image = makeImage(group);
    for (const Node member : group) {
        mImages[member] = image;
        mPlaces[member] = kDone;
    }
    mOpen.resize(start);
    mGroupStarts.pop_back();
}

std::int32_t Mirror::makeImage(std::span<const Node> group)
{
    std::vector<std::int32_t> parts;
    for (const Node member : group) {
        for (const Node successor : mGraph.getSuccessors(member)) {
            // Successors in the same group have no image yet, so edges inside the group add
            // nothing.
            if (mImages[successor] != kNoImage)
                parts.push_back(mImages[successor]);
        }
    }
    // A single part needs no array: a chain of nodes shares the image at its end.
    if (parts.size() <= 1)
        return parts.empty() ? kNoImage : parts.front();

    JS::RootedObject array(mContext, check(JS::NewArrayObject(mContext, parts.size())));
    JS::RootedValue part(mContext);
    for (std::uint32_t index = 0; index < parts.size(); ++index) {
        check(JS_GetElement(mContext, mKept, static_cast<std::uint32_t>(parts[index]), &part));
        check(JS_SetElement(mContext, array, index, part));
    }
    JS::RootedValue image(mContext, JS::ObjectValue(*array));
    return keep(image);
}

std::int32_t Mirror::keep(JS::HandleValue image)
{
    check(JS_SetElement(mContext, mKept, mKeptCount, image));
    return static_cast<std::int32_t>(mKeptCount++);
}

} // namespace ZtScript::SpiderMonkey
