#pragma once

#include "objectmodel/events/EventHandlerData.h"

#include <list>
#include <unordered_set>
#include <vector>

namespace ZtObjects {

/// The listeners of one object for one type of event, in the order in which they were added. Adding or
/// removing one costs amortised O(1).
class HandlerList : public ZtCore::Refcountable {
public:
    /// Keeps the list as it is, apart from marks, for as long as a dispatch uses it.
    class Use : private boost::noncopyable {
    public:
        explicit Use(HandlerList& list);
        ~Use();

        /// Lets the changes so far take effect, unless another dispatch uses the list too.
        void catchUp();
        void invokeHandlers(
            ZtCore::LiveObject& object, ZtCore::LiveObject& event, const ZtCore::String& type, bool capture);

    private:
        const ZtCore::Ref<HandlerList> mList;
    };

    /// Each returns whether it changed anything.
    bool add(EventHandlerData listener);
    bool remove(const EventHandlerData& listener);
    bool isEmpty() const { return mListeners.empty(); }

    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;

private:
    using Entry = std::list<EventHandlerData>::iterator;

    /// Hashes and compares entries, and listeners that are not entries yet, by their handlers.
    struct ByHandler {
        using is_transparent = void;

        static const EventHandlerData& of(const EventHandlerData* listener) { return *listener; }
        static const EventHandlerData& of(Entry entry) { return *entry; }
        std::size_t operator()(const auto& listener) const { return of(listener).hashHandler(); }
        bool operator()(const auto& a, const auto& b) const { return of(a).isSameHandler(of(b)); }
    };

    void invoke(
        Entry entry, ZtCore::LiveObject& object, ZtCore::LiveObject& event, const ZtCore::String& type);
    void forget(Entry entry);
    void purge();

    /// A list, since a listener stays in use while its handler adds others.
    std::list<EventHandlerData> mListeners;
    /// The same entries by their handlers. A listener that its first event gives a function may then equal
    /// another, hence a multiset.
    std::unordered_multiset<Entry, ByHandler, ByHandler> mIndex;
    /// The entries added or removed since the last purge, each once.
    std::vector<Entry> mChanged;
    unsigned mDispatches = 0;
};

} // namespace ZtObjects
