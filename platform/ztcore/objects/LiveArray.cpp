/*
 * Writes change the entries first and then put the whole array back into the property it was read
 * from, so the owner sees the change; a failed write skips that step.
 */
#include "ztcore/objects/LiveArray.h"

namespace ZtCore {

LiveArray::LiveArray(String className, Array entries)
    : LiveCollection(std::move(className))
    , mEntries(std::move(entries))
{
}

int LiveArray::putLength(std::size_t length)
{
    // The autostore runs the owner's put(), which may let go of the last other reference to this
    // array.
    const Ref<LiveArray> self = this;
    if (const int code = mEntries.setLength(length))
        return code;
    return invokeAutostore();
}

int LiveArray::putByIndex(std::size_t index, const Variant& value, Error* error)
{
    const Ref<LiveArray> self = this;
    if (const int code = isValid() ? mEntries.set(index, value) : kErrInvalidObject) {
        // The failure is recorded with the index, as an entry has no property name.
        if (error)
            error->push(code, index);
        return code;
    }
    return invokeAutostore(error);
}

void LiveArray::visitReferences(ReferenceVisitor& visitor)
{
    LiveCollection::visitReferences(visitor);
    for (const Variant& entry : mEntries)
        visitor.holds(entry);
}

void LiveArray::clearReferences()
{
    LiveCollection::clearReferences();
    mEntries.setLength(0);
}

} // namespace ZtCore
