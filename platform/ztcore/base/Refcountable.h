#pragma once

#include "ztcore/base/Heap.h"

#include <boost/intrusive_ptr.hpp>
#include <boost/noncopyable.hpp>
#include <utility>

namespace ZtCore {

class Refcountable;
class Variant;

/// Is shown the references of an object, so that a script engine can find cycles through native objects.
class ZTCORE_API ReferenceVisitor {
public:
    /// The object holds one counted reference to `target`. Leaving one out is safe, but a cycle through it is
    /// never collected; naming one that is not held frees an object that is still in use.
    virtual void holds(Refcountable& target) = 0;
    /// The same for whatever `value` refers to.
    void holds(const Variant& value);
    /// `target` must live as long as the object does, although no reference is counted: a child's parent.
    virtual void needs(Refcountable& target) = 0;

protected:
    ~ReferenceVisitor() = default;
};

/// Base of reference-counted objects. An object starts with its creator's reference; see makeRef().
class ZTCORE_API Refcountable : public Heap, private boost::noncopyable {
public:
    virtual ~Refcountable() = default;

    void addRef() const { ++mReferences; }
    void release() const
    {
        if (mReferences > 1)
            --mReferences;
        else
            releaseLast();
    }
    unsigned getReferenceCount() const { return mReferences; }

    virtual void visitReferences(ReferenceVisitor&) {}
    /// Called on an object that nothing can reach any more: lets go of every reference that could close a
    /// cycle.
    virtual void clearReferences() {}

protected:
    Refcountable() = default;

    /// Runs before the last reference goes, while the object is whole. A reference taken here keeps it alive.
    virtual void lastReferenceGoing() {}

private:
    /// Does not recurse without bound, however long a chain of objects it brings down.
    void releaseLast() const;

    mutable unsigned mReferences = 1;
};

inline void intrusive_ptr_add_ref(const Refcountable* object)
{
    object->addRef();
}
inline void intrusive_ptr_release(const Refcountable* object)
{
    object->release();
}

template <class T>
using Ref = boost::intrusive_ptr<T>;

template <class T, class... Arguments>
Ref<T> makeRef(Arguments&&... arguments)
{
    constexpr bool kAddReference = false;
    return Ref<T>(new T(std::forward<Arguments>(arguments)...), kAddReference);
}

} // namespace ZtCore
