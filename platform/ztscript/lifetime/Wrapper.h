#pragma once

#include "ztscript/duktape/Attachment.h"
#include "ztscript/lifetime/WrapperLink.h"

namespace ZtScript {

class Collector;

/// An engine's one reference to a live object, and the proxy by which its scripts see the object. The proxy
/// carries no state, so it goes when the scripts drop it and is made again when they need it.
class Wrapper final : public Attachment, public WrapperLink {
public:
    static constexpr Role kRole = Role::Wrapper;

    Wrapper(const Collector& owner, ZtCore::LiveObject& object)
        : Attachment(kRole)
        , WrapperLink(&owner, object)
    {
    }
    ~Wrapper() { forgetProxy(); }

    static Wrapper* find(const Collector& owner, const ZtCore::LiveObject& object)
    {
        return static_cast<Wrapper*>(findLink(&owner, object));
    }

    using WrapperLink::findOtherOwners;

    /// Both are null while no script holds the object.
    HeapValue getProxy() const { return mProxy; }
    HeapValue getTarget() const { return mTarget; }
    void setProxy(HeapValue proxy, HeapValue target);

private:
    void valueFreed(HeapValue) noexcept override { forgetProxy(); }
    void forgetProxy();

    HeapValue mProxy = nullptr;
    HeapValue mTarget = nullptr;
};

} // namespace ZtScript
