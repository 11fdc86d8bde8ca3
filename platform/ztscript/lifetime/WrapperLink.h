#pragma once

#include "ztcore/objects/LiveObject.h"

#include <set>

namespace ZtScript {

/// An engine's one reference to a live object. The wrappers of the engines that share the object form a list
/// that begins at the object's binding; each engine knows its own by its owner, which is the engine's
/// collector.
class WrapperLink : public ZtCore::Heap, private boost::noncopyable {
public:
    ZtCore::LiveObject& getObject() const { return *mObject; }

protected:
    WrapperLink(const void* owner, ZtCore::LiveObject& object);
    ~WrapperLink();

    static WrapperLink* findLink(const void* owner, const ZtCore::LiveObject& object);

    /// Adds the owners of the other engines' wrappers of the same object.
    template <class Owner>
    void findOtherOwners(std::set<const Owner*>& owners) const
    {
        for (const WrapperLink* other = firstOf(*mObject); other; other = other->mNext) {
            if (other != this)
                owners.insert(static_cast<const Owner*>(other->mOwner));
        }
    }

private:
    static WrapperLink* firstOf(const ZtCore::LiveObject& object);

    const void* mOwner;
    ZtCore::Ref<ZtCore::LiveObject> mObject;
    WrapperLink* mNext;
};

} // namespace ZtScript
