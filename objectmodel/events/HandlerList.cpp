#include "objectmodel/events/HandlerList.h"

#include <algorithm>

namespace ZtObjects {

using State = EventHandlerData::State;

HandlerList::Use::Use(HandlerList& list)
    : mList(&list)
{
    ++mList->mDispatches;
}

HandlerList::Use::~Use()
{
    --mList->mDispatches;
}

void HandlerList::Use::catchUp()
{
    --mList->mDispatches;
    mList->purge();
    ++mList->mDispatches;
}

void HandlerList::Use::invokeHandlers(
    ZtCore::LiveObject& object, ZtCore::LiveObject& event, const ZtCore::String& type, bool capture)
{
    for (auto entry = mList->mListeners.begin(); entry != mList->mListeners.end(); ++entry) {
        if (entry->state == State::Active && entry->capture == capture && object.isValid())
            mList->invoke(entry, object, event, type);
    }
}

void HandlerList::invoke(
    Entry entry, ZtCore::LiveObject& object, ZtCore::LiveObject& event, const ZtCore::String& type)
{
    if (!entry->handler.isUndefined())
        return entry->invoke(object, event, type);

    // The listener learns its function, and is to be found by that.
    forget(entry);
    entry->invoke(object, event, type);
    mIndex.insert(entry);
}

bool HandlerList::add(EventHandlerData listener)
{
    // A listener that removed itself during the last dispatch must not pass for a duplicate.
    purge();
    if (mIndex.contains(&listener))
        return false;

    mListeners.push_back(std::move(listener));
    mChanged.push_back(std::prev(mListeners.end()));
    mIndex.insert(mChanged.back());
    purge();
    return true;
}

bool HandlerList::remove(const EventHandlerData& listener)
{
    purge();
    const auto found = mIndex.find(&listener);
    if (found == mIndex.end())
        return false;

    // One that is added or removed already is among the changes.
    if (std::exchange((*found)->state, State::Removed) == State::Active)
        mChanged.push_back(*found);
    purge();
    return true;
}

void HandlerList::forget(Entry entry)
{
    const auto [first, last] = mIndex.equal_range(entry);
    mIndex.erase(std::find(first, last, entry));
}

void HandlerList::purge()
{
    if (mDispatches > 0)
        return;
    for (const Entry entry : mChanged) {
        if (entry->state == State::Removed) {
            forget(entry);
            mListeners.erase(entry);
        } else {
            entry->state = State::Active;
        }
    }
    mChanged.clear();
}

void HandlerList::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    for (const EventHandlerData& listener : mListeners)
        visitor.holds(listener.handler);
}

} // namespace ZtObjects
