#include "ztscript/lifetime/ReferenceGraph.h"

#include <algorithm>
#include <bit>
#include <limits>

namespace ZtScript {

using ZtCore::Refcountable;

namespace {

constexpr ReferenceGraph::Node kNoNode = std::numeric_limits<ReferenceGraph::Node>::max();
constexpr std::size_t kPlacesPerNode = 2;

/// The first place to look in an index of `places`, a power of two. The top bits of the product are the ones
/// that every bit of the address has mixed into.
std::size_t hashOf(const Refcountable* object, std::size_t places)
{
    constexpr std::uint64_t kGoldenRatio = 0x9e3779b97f4a7c15;
    constexpr int kBits = std::numeric_limits<std::uint64_t>::digits;
    return reinterpret_cast<std::uintptr_t>(object) * kGoldenRatio >> (kBits - std::countr_zero(places));
}

} // namespace

ReferenceGraph::ReferenceGraph(
    const std::vector<Refcountable*>& owned, const std::vector<Refcountable*>& others)
{
    mRecords.reserve(owned.size());
    resizeIndex(owned.size());
    for (Refcountable* object : owned)
        ++mRecords[findOrAdd(*object)].knownReferences;
    for (Refcountable* object : others)
        findOrAdd(*object);
    for (Node node = 0; node < size(); ++node) {
        mRecords[node].object->visitReferences(*this);
        mRecords[node].endOfEdges = static_cast<std::uint32_t>(mEdges.size());
    }

    std::vector<Node>().swap(mIndex);
    mAlive.resize(size());
    mPending.reserve(size());
    for (Node node = 0; node < size(); ++node) {
        // An object without any reference is being destroyed further up the stack, and must be left to that.
        const unsigned references = mRecords[node].object->getReferenceCount();
        if (references != mRecords[node].knownReferences || references == 0)
            markAlive(node);
    }
}

std::span<const ReferenceGraph::Node> ReferenceGraph::getSuccessors(Node node) const
{
    const std::uint32_t begin = node > 0 ? mRecords[node - 1].endOfEdges : 0;
    return std::span(mEdges).subspan(begin, mRecords[node].endOfEdges - begin);
}

void ReferenceGraph::markAlive(Node node)
{
    const auto reach = [this](Node reached) {
        if (!mAlive[reached]) {
            mAlive[reached] = true;
            mPending.push_back(reached);
        }
    };
    reach(node);
    while (!mPending.empty()) {
        const Node next = mPending.back();
        mPending.pop_back();
        for (const Node successor : getSuccessors(next))
            reach(successor);
    }
}

std::vector<ZtCore::Ref<Refcountable>> ReferenceGraph::getUnmarked() const
{
    // Reserved to the count, since the graph of a whole engine is taken when the engine goes, at the top of
    // what it has allocated.
    std::vector<ZtCore::Ref<Refcountable>> objects;
    objects.reserve(static_cast<std::size_t>(std::ranges::count(mAlive, false)));
    for (Node node = 0; node < size(); ++node) {
        if (!mAlive[node])
            objects.emplace_back(mRecords[node].object);
    }
    return objects;
}

void ReferenceGraph::holds(Refcountable& target)
{
    needs(target);
    ++mRecords[mEdges.back()].knownReferences;
}

void ReferenceGraph::needs(Refcountable& target)
{
    mEdges.push_back(findOrAdd(target));
}

ReferenceGraph::Node ReferenceGraph::findOrAdd(Refcountable& object)
{
    // The children of one parent are visited one after the other, and each names the parent.
    if (&object == mLastFound.object)
        return mLastFound.node;
    mLastFound = {&object, findOrAddPlace(object)};
    return mLastFound.node;
}

ReferenceGraph::Node ReferenceGraph::findOrAddPlace(Refcountable& object)
{
    if (size() * kPlacesPerNode >= mIndex.size())
        resizeIndex(size());
    Node& node = findPlace(&object);
    if (node == kNoNode) {
        node = static_cast<Node>(size());
        mRecords.push_back({&object});
    }
    return node;
}

ReferenceGraph::Node& ReferenceGraph::findPlace(const Refcountable* object)
{
    for (std::size_t place = hashOf(object, mIndex.size());; ++place) {
        Node& node = mIndex[place & (mIndex.size() - 1)];
        if (node == kNoNode || mRecords[node].object == object)
            return node;
    }
}

void ReferenceGraph::resizeIndex(std::size_t nodes)
{
    // The old index goes first: the new one is made from the records alone.
    std::vector<Node>().swap(mIndex);
    mIndex.assign(std::bit_ceil((nodes + 1) * kPlacesPerNode), kNoNode);
    for (Node node = 0; node < size(); ++node)
        findPlace(mRecords[node].object) = node;
}

} // namespace ZtScript
