#pragma once

#include "ztcore/objects/LiveComponent.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace ZtCore {

/// Components in their order of attachment, with one index over all their tables. It never changes, so all
/// objects that carry the same components can share it. A name belongs to the first component that lists it;
/// an id goes to the last, so that a later component can refine what an earlier one does.
class ZTCORE_API ComponentSet : public Refcountable {
public:
    struct Slot {
        LiveComponent* component;
        const LivePropertyManager::Property* property;
        /// The id's place among all the set's ids, in the order of the tables.
        int order;
    };

    /// `*registration`, when given, is cleared when the set is destroyed.
    explicit ComponentSet(std::vector<Ref<LiveComponent>> components, ComponentSet** registration = nullptr);
    ~ComponentSet() override;

    const std::vector<Ref<LiveComponent>>& getComponents() const { return mComponents; }
    /// Tells sets apart for as long as the process runs, which an address cannot once a set is gone. Never 0.
    std::uint64_t getSerial() const { return mSerial; }
    LiveComponent* getGenericComponent() const;
    const Slot* find(const String& name) const;
    const Slot* find(int id) const;
    /// One slot for each id, in the order of the tables.
    const std::vector<Slot>& getSlots() const;

private:
    struct Index;

    const Index& getIndex() const { return mIndex ? std::as_const(*mIndex) : buildIndex(); }
    const Index& buildIndex() const;

    std::vector<Ref<LiveComponent>> mComponents;
    ComponentSet** mRegistration;
    std::uint64_t mSerial;
    /// Built on first use.
    mutable std::unique_ptr<Index> mIndex;
};

/// The set that all callers from one place in the code share: `make`, a lambda, gives its components when
/// there is none, and the set goes with the last object that carries it.
template <class Make>
Ref<ComponentSet> classWideComponents(Make make)
{
    static ComponentSet* shared = nullptr;
    if (shared)
        return shared;
    auto set = makeRef<ComponentSet>(make(), &shared);
    shared = set.get();
    return set;
}

/// The same for components that need no set-up.
template <class... Components>
Ref<ComponentSet> classWideComponents()
{
    return classWideComponents([] { return std::vector<Ref<LiveComponent>>{makeRef<Components>()...}; });
}

} // namespace ZtCore
