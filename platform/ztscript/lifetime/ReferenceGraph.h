#pragma once

#include "ztcore/base/Refcountable.h"

#include <cstdint>
#include <span>
#include <vector>

namespace ZtScript {

/// A snapshot of the native objects that can be reached from those an engine holds, and of which ones are
/// known to be alive. No object may change or go while it is in use.
class ReferenceGraph final : private ZtCore::ReferenceVisitor {
public:
    using Node = std::uint32_t;

    /// Each entry of `owned` stands for one reference that does not keep its object alive, and each of
    /// `others` for one that does. Nodes are numbered in the order in which their objects first appear. At
    /// first those are alive that have a reference from outside the graph, and all that they lead to.
    ReferenceGraph(
        const std::vector<ZtCore::Refcountable*>& owned, const std::vector<ZtCore::Refcountable*>& others);

    std::size_t size() const { return mRecords.size(); }
    std::span<const Node> getSuccessors(Node node) const;
    bool isAlive(Node node) const { return mAlive[node]; }
    /// Marks all that the node leads to as well. Does not allocate.
    void markAlive(Node node);
    std::vector<ZtCore::Ref<ZtCore::Refcountable>> getUnmarked() const;

private:
    struct Record {
        ZtCore::Refcountable* object;
        unsigned knownReferences = 0;
        std::uint32_t endOfEdges = 0;
    };

    void holds(ZtCore::Refcountable& target) override;
    void needs(ZtCore::Refcountable& target) override;
    Node findOrAdd(ZtCore::Refcountable& object);
    Node findOrAddPlace(ZtCore::Refcountable& object);
    Node& findPlace(const ZtCore::Refcountable* object);
    void resizeIndex(std::size_t nodes);

    std::vector<Record> mRecords;
    /// The edges of one node after those of the one before.
    std::vector<Node> mEdges;
    /// Finds an object's node by open addressing; a map would allocate for each of many thousand objects.
    /// Only the constructor needs it, and it goes before the objects are released.
    std::vector<Node> mIndex;
    /// A node keeps its number for good, so the object found last can be found again without the index.
    struct {
        const ZtCore::Refcountable* object = nullptr;
        Node node = 0;
    } mLastFound;
    /// Apart from the records, which it would make half as large again.
    std::vector<bool> mAlive;
    std::vector<Node> mPending;
};

} // namespace ZtScript
