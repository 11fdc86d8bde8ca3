#include "ztcore/base/Broadcaster.h"

#include <boost/noncopyable.hpp>
#include <cstdint>
#include <list>
#include <unordered_map>

namespace ZtCore {

namespace {

struct Subscription {
    Listener* listener;
    std::uint64_t serial;
};

using SubscriptionList = std::list<Subscription>;

/// A broadcast that is under way. It reaches the listeners that were there when it began and have not left.
struct Walk : private boost::noncopyable {
    Walk(Walk*& innermostWalk, SubscriptionList::iterator first)
        : next(first)
        , innermost(&innermostWalk)
        , outer(innermostWalk)
    {
        innermostWalk = this;
    }

    ~Walk()
    {
        if (innermost)
            *innermost = outer;
    }

    SubscriptionList::iterator next;
    /// Null once the broadcaster is gone.
    Walk** innermost;
    Walk* outer;
};

} // namespace

struct Listener::Subscriptions {
    std::unordered_map<Broadcaster*, SubscriptionList::iterator> places;
};

struct Broadcaster::Listeners {
    SubscriptionList list;
    std::uint64_t nextSerial = 0;
    Walk* innermostWalk = nullptr;
};

Listener::Listener() = default;

Listener::~Listener()
{
    while (mSubscriptions && !mSubscriptions->places.empty())
        mSubscriptions->places.begin()->first->removeListener(*this);
}

Broadcaster::Broadcaster() = default;

Broadcaster::~Broadcaster()
{
    if (!mListeners)
        return;
    for (Walk* walk = mListeners->innermostWalk; walk; walk = walk->outer)
        walk->innermost = nullptr;
    for (const Subscription& subscription : mListeners->list)
        subscription.listener->mSubscriptions->places.erase(this);
}

void Broadcaster::addListener(Listener& listener)
{
    if (!mListeners)
        mListeners = std::make_unique<Listeners>();
    if (!listener.mSubscriptions)
        listener.mSubscriptions = std::make_unique<Listener::Subscriptions>();

    auto& places = listener.mSubscriptions->places;
    SubscriptionList& list = mListeners->list;
    if (!places.contains(this))
        places.emplace(this, list.insert(list.end(), {&listener, mListeners->nextSerial++}));
}

void Broadcaster::removeListener(Listener& listener)
{
    if (!listener.mSubscriptions)
        return;
    const auto place = listener.mSubscriptions->places.extract(this);
    if (!place)
        return;
    for (Walk* walk = mListeners->innermostWalk; walk; walk = walk->outer) {
        if (walk->next == place.mapped())
            ++walk->next;
    }
    mListeners->list.erase(place.mapped());
}

bool Broadcaster::broadcast(Message& message)
{
    if (!mListeners)
        return false;

    const std::uint64_t endSerial = mListeners->nextSerial;
    Walk walk(mListeners->innermostWalk, mListeners->list.begin());
    bool answered = false;
    while (walk.innermost && walk.next != mListeners->list.end() && walk.next->serial < endSerial)
        answered |= (walk.next++)->listener->notify(message);
    return answered;
}

bool Broadcaster::broadcast(int messageID)
{
    Message message(messageID);
    return broadcast(message);
}

} // namespace ZtCore
