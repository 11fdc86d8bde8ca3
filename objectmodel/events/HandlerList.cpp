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
    for (EventHandlerData& listener : mList->mListeners) {
        if (listener.state == State::Active && listener.capture == capture && object.isValid())
            listener.invoke(object, event, type);
    }
}

bool HandlerList::add(EventHandlerData listener)
{
    // A listener that removed itself during the last dispatch must not pass for a duplicate.
    purge();
    if (find(listener))
        return false;

    mListeners.push_back(std::move(listener));
    mDirty = true;
    purge();
    return true;
}

bool HandlerList::remove(const EventHandlerData& listener)
{
    purge();
    EventHandlerData* found = find(listener);
    if (!found)
        return false;

    found->state = State::Removed;
    mDirty = true;
    purge();
    return true;
}

EventHandlerData* HandlerList::find(const EventHandlerData& listener)
{
    const auto found =
        std::ranges::find_if(mListeners, [&](const auto& other) { return other.isSameHandler(listener); });
    return found != mListeners.end() ? &*found : nullptr;
}

void HandlerList::purge()
{
    if (mDispatches > 0 || !std::exchange(mDirty, false))
        return;
    mListeners.remove_if([](const auto& listener) { return listener.state == State::Removed; });
    for (EventHandlerData& listener : mListeners)
        listener.state = State::Active;
}

void HandlerList::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    for (const EventHandlerData& listener : mListeners)
        visitor.holds(listener.handler);
}

} // namespace ZtObjects
