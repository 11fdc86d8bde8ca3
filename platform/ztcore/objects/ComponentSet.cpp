#include "ztcore/objects/ComponentSet.h"

#include "ztcore/base/Serial.h"

#include <unordered_map>

namespace ZtCore {

namespace {

/// Room for twice the ids at least, so that a search ends after a probe or two.
constexpr std::size_t kLoadDivisor = 2;
/// Spreads ids that differ in any of their four characters over the table (Fibonacci hashing).
constexpr std::uint32_t kSpreader = 0x9E3779B1u;
constexpr int kBitsOfID = 32;

} // namespace

struct ComponentSet::Index {
    void add(LiveComponent& component)
    {
        if (component.isGeneric())
            generic = &component;
        const LivePropertyManager* table = component.getPropertyManager();
        if (!table)
            return;

        for (const auto& property : table->getProperties()) {
            const auto [place, isNew] = orderByID.emplace(property.id, static_cast<int>(slots.size()));
            const int order = place->second;
            if (isNew)
                slots.emplace_back();
            slots[order] = {&component, table->find(property.id), order};

            if (property.flags & kRevoked)
                byName.erase(property.name);
            else if (!property.name.isEmpty())
                byName.emplace(property.name, Slot{&component, &property, order});
        }
    }

    /// Lays orderByID out as the places that findByID() searches, once every component is added.
    void seal()
    {
        tableBits = 1;
        while ((std::size_t{1} << tableBits) < orderByID.size() * kLoadDivisor)
            ++tableBits;
        places.assign(std::size_t{1} << tableBits, {0, kNoOrder});
        for (const auto& [id, order] : orderByID) {
            std::size_t place = firstPlace(id);
            while (places[place].second != kNoOrder)
                place = (place + 1) & (places.size() - 1);
            places[place] = {id, order};
        }
        orderByID = {};
    }

    const Slot* findByID(int id) const
    {
        for (std::size_t place = firstPlace(id);; place = (place + 1) & (places.size() - 1)) {
            const auto& [key, order] = places[place];
            if (order == kNoOrder)
                return nullptr;
            if (key == id)
                return &slots[order];
        }
    }

    std::size_t firstPlace(int id) const
    {
        return (static_cast<std::uint32_t>(id) * kSpreader) >> (kBitsOfID - tableBits);
    }

    static constexpr int kNoOrder = -1;

    std::vector<Slot> slots;
    /// Used while the components are added.
    std::unordered_map<int, int> orderByID;
    /// Ids and their places in `slots`, by open addressing; searched on every access by id.
    std::vector<std::pair<int, int>> places;
    int tableBits = 0;
    std::unordered_map<String, Slot> byName;
    LiveComponent* generic = nullptr;
};

ComponentSet::ComponentSet(std::vector<Ref<LiveComponent>> components, ComponentSet** registration)
    : mComponents(std::move(components))
    , mRegistration(registration)
    , mSerial(nextSerial())
{
}

ComponentSet::~ComponentSet()
{
    if (mRegistration)
        *mRegistration = nullptr;
}

const ComponentSet::Index& ComponentSet::buildIndex() const
{
    auto index = std::make_unique<Index>();
    for (const auto& component : mComponents)
        index->add(*component);
    index->seal();
    mIndex = std::move(index);
    return *mIndex;
}

LiveComponent* ComponentSet::getGenericComponent() const
{
    return getIndex().generic;
}

const ComponentSet::Slot* ComponentSet::find(const String& name) const
{
    const Index& index = getIndex();
    const auto found = index.byName.find(name);
    return found != index.byName.end() ? &found->second : nullptr;
}

const ComponentSet::Slot* ComponentSet::find(int id) const
{
    return getIndex().findByID(id);
}

const std::vector<ComponentSet::Slot>& ComponentSet::getSlots() const
{
    return getIndex().slots;
}

} // namespace ZtCore
