#pragma once

#include "qelcore/Export.h"

#include <boost/intrusive_ptr.hpp>
#include <utility>

namespace qelcore::utility {

/// The base of objects that are held by `boost::intrusive_ptr`, all on one thread.
class QELCORE_API RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    /// False before the first reference is taken and during destruction, when none may be taken.
    bool IsReferenced() const { return mReferences > 0; }

protected:
    RefCounted() = default;
    virtual ~RefCounted();

private:
    friend void intrusive_ptr_add_ref(const RefCounted* object) { ++object->mReferences; }
    friend void intrusive_ptr_release(const RefCounted* object) { object->Release(); }

    void Release() const;

    mutable int mReferences = 0;
};

template <typename T, typename... Arguments>
boost::intrusive_ptr<T> MakeRef(Arguments&&... arguments)
{
    return boost::intrusive_ptr<T>(new T(std::forward<Arguments>(arguments)...));
}

} // namespace qelcore::utility
