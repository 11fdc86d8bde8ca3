#pragma once

#include "ztcore/objects/LiveObject.h"
#include "ztscript/duktape/Attachment.h"

#include <set>

namespace ZtScript {

class Collector;

/// An engine's one reference to a live object, and the proxy by which its scripts see the object. The proxy
/// carries no state, so it goes when the scripts drop it and is made again when they need it.
class Wrapper final : public Attachment, public ZtCore::Heap {
public:
    static constexpr Role kRole = Role::Wrapper;

    Wrapper(const Collector& owner, ZtCore::LiveObject& object);
    ~Wrapper();

    static Wrapper* find(const Collector& owner, const ZtCore::LiveObject& object);

    /// Adds the other engines' collectors that wrap the same object.
    void findOtherOwners(std::set<const Collector*>& owners) const;

    ZtCore::LiveObject& getObject() const { return *mObject; }
    /// Both are null while no script holds the object.
    HeapValue getProxy() const { return mProxy; }
    HeapValue getTarget() const { return mTarget; }
    void setProxy(HeapValue proxy, HeapValue target);

private:
    void valueFreed(HeapValue) noexcept override { forgetProxy(); }
    void forgetProxy();

    const Collector& mOwner;
    ZtCore::Ref<ZtCore::LiveObject> mObject;
    /// The object's wrapper in another engine; the object's binding points to the first.
    Wrapper* mNext;
    HeapValue mProxy = nullptr;
    HeapValue mTarget = nullptr;
};

} // namespace ZtScript
