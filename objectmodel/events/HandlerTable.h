#pragma once

#include "objectmodel/events/HandlerList.h"
#include "ztcore/values/HashTable.h"

namespace ZtObjects {

/// The listeners of one object, by type of event.
class HandlerTable : public ZtCore::Refcountable {
public:
    HandlerList* find(const ZtCore::String& type) const { return mLists.get(type).get(); }

    /// Each returns whether it changed anything.
    bool add(const ZtCore::String& type, EventHandlerData listener)
    {
        if (!find(type))
            mLists.set(type, ZtCore::makeRef<HandlerList>());
        return find(type)->add(std::move(listener));
    }

    bool remove(const ZtCore::String& type, const EventHandlerData& listener)
    {
        HandlerList* list = find(type);
        const bool removed = list && list->remove(listener);
        if (list && list->isEmpty())
            mLists.remove(type);
        return removed;
    }

    void visitReferences(ZtCore::ReferenceVisitor& visitor) override
    {
        for (const auto& [type, list] : mLists)
            visitor.holds(*list);
    }

private:
    ZtCore::HashTable<ZtCore::Ref<HandlerList>> mLists;
};

} // namespace ZtObjects
