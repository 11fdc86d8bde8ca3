#include "ztcore/objects/ComponentSet.h"

#include "ztcore/base/Serial.h"

#include <unordered_map>

namespace ZtCore {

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

    std::vector<Slot> slots;
    std::unordered_map<int, int> orderByID;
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
    const Index& index = getIndex();
    const auto found = index.orderByID.find(id);
    return found != index.orderByID.end() ? &index.slots[found->second] : nullptr;
}

const std::vector<ComponentSet::Slot>& ComponentSet::getSlots() const
{
    return getIndex().slots;
}

} // namespace ZtCore
