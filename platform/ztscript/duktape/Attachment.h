#pragma once

#include <boost/noncopyable.hpp>

namespace ZtScript {

/// Duktape's heap pointer: the address of a string or an object. It does not keep the value alive.
using HeapValue = void*;

/// Native data that belongs to a script value. ScriptHeap puts a slot for one in front of every allocation,
/// so it is found without a search, and it learns of the value's end without a finalizer.
class Attachment : private boost::noncopyable {
public:
    enum class Role { Name, Wrapper, ClassObject, Handle };

    /// The value's attachment if it is a `T`, else null. The value may be null.
    template <class T>
    static T* of(HeapValue value)
    {
        Attachment* attachment = value ? slotOf(value) : nullptr;
        return attachment && attachment->mRole == T::kRole ? static_cast<T*>(attachment) : nullptr;
    }

protected:
    explicit Attachment(Role role)
        : mRole(role)
    {
    }
    ~Attachment() = default;

    /// Returns the value, which must have no attachment yet.
    HeapValue attachTo(HeapValue value)
    {
        slotOf(value) = this;
        return value;
    }

    /// Leaves `value` null; it may be so already.
    static void detachFrom(HeapValue& value)
    {
        if (value)
            slotOf(value) = nullptr;
        value = nullptr;
    }

private:
    friend class ScriptHeap;

    static Attachment*& slotOf(HeapValue value) { return static_cast<Attachment**>(value)[-1]; }

    /// Runs inside Duktape's collector: it must neither use the engine nor release a live object.
    virtual void valueFreed(HeapValue value) noexcept = 0;

    Role mRole;
};

} // namespace ZtScript
