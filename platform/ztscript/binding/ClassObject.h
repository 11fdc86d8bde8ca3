#pragma once

#include "ztcore/objects/WeakRef.h"
#include "ztscript/duktape/Attachment.h"

namespace ZtScript {

/// Ties a registered factory to the proxy by which scripts see it. It does not keep the factory alive, since
/// the host may destroy that while the engine lives.
class ClassObject final : public Attachment {
public:
    static constexpr Role kRole = Role::ClassObject;

    ClassObject(ZtCore::LiveObject& factory, HeapValue proxy, HeapValue target)
        : Attachment(kRole)
        , mFactory(&factory)
        , mProxy(attachTo(proxy))
        , mTarget(attachTo(target))
    {
    }
    ~ClassObject() { forgetProxy(); }

    ZtCore::LiveObject* getFactory() const { return mFactory.get(); }
    HeapValue getProxy() const { return mProxy; }

private:
    void valueFreed(HeapValue) noexcept override { forgetProxy(); }

    void forgetProxy()
    {
        detachFrom(mProxy);
        detachFrom(mTarget);
    }

    ZtCore::WeakRef<ZtCore::LiveObject> mFactory;
    HeapValue mProxy;
    HeapValue mTarget;
};

} // namespace ZtScript
