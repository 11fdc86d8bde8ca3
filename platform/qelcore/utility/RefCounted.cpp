/*
 * Deletes an object through its virtual destructor when its last reference goes.
 */
#include "qelcore/utility/RefCounted.h"

namespace qelcore::utility {

RefCounted::~RefCounted() = default;

void RefCounted::Release() const
{
    if (--mReferences == 0)
        delete this;
}

} // namespace qelcore::utility
