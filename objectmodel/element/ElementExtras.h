#pragma once

#include "objectmodel/ElementBase.h"
#include "objectmodel/element/ChildrenArray.h"
#include "objectmodel/events/HandlerTable.h"

namespace Quorvel {

struct ElementBase::Extras : ZtCore::Heap {
    String name;
    ZtCore::HashTable<Variant> creationProperties;
    Ref<LiveObject> namedChildren;
    Ref<ZtObjects::HandlerTable> handlers;
    std::vector<int> readOnlyIDs;
    std::vector<int> hiddenIDs;
    /// What a subclass keeps of its own; see getOwnObjects().
    Array ownObjects;

    /// The children in their order, after the empty slots that a child added at the front can take. Here
    /// rather than in the element, since most elements have none.
    Elements children;

    /// The collection last handed out, which serves again until a child is added.
    WeakRef<ChildrenArray> childrenArray;
    /// How many children were ever added, how many of them not at the end, and how many were removed.
    unsigned addedChildren = 0;
    unsigned insertedChildren = 0;
    unsigned removedChildren = 0;
    /// The empty slots before the first child.
    std::size_t frontRoom = 0;
    /// The children in slots before this one know where they stand.
    std::size_t numberedChildren = 0;
};

} // namespace Quorvel
