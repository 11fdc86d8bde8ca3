#pragma once

#include "objectmodel/events/EventHandlerData.h"

#include <list>

namespace ZtObjects {

/// The listeners of one object for one type of event, in the order in which they were added.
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
    EventHandlerData* find(const EventHandlerData& listener);
    void purge();

    /// A list, since a listener stays in use while its handler adds others.
    std::list<EventHandlerData> mListeners;
    unsigned mDispatches = 0;
    bool mDirty = false;
};

} // namespace ZtObjects
