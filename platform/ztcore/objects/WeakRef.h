#pragma once

#include "ztcore/objects/LiveObject.h"

namespace ZtCore {

/// Points to a live object without keeping it, and is null once the object is invalid or gone.
template <class T>
class WeakRef {
public:
    WeakRef(T* object = nullptr)
        : mAnchor(object ? object->getAnchor() : nullptr)
    {
    }

    T* get() const { return mAnchor ? static_cast<T*>(mAnchor->findValid()) : nullptr; }

    /// A counted reference, for as long as script code may run.
    Ref<T> lock() const { return get(); }

private:
    Ref<LiveObject::Anchor> mAnchor;
};

} // namespace ZtCore
