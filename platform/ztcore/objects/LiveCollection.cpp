/*
 * Gives every collection a `length` member ahead of whatever the object's components and
 * properties offer, and passes all other names and ids to LiveObject. Subclasses supply the
 * entries through getLength() and getByIndex(), and override the put methods if they accept
 * writes.
 */
#include "ztcore/objects/LiveCollection.h"

#include "ztcore/base/RecursionGuard.h"

namespace ZtCore {

int LiveCollection::putLength(std::size_t)
{
    return kErrReadOnly;
}

int LiveCollection::putByIndex(std::size_t index, const Variant&, Error* error)
{
    if (error)
        error->push(kErrReadOnly, index);
    return kErrReadOnly;
}

void* LiveCollection::getAs(int interfaceID)
{
    return interfaceID == getInterfaceID() ? this : LiveObject::getAs(interfaceID);
}

Member LiveCollection::findMember(const String& name, KnownMember* known)
{
    return name.view() == u"length" ? Member{Member::Kind::Property, kLengthID}
                                    : LiveObject::findMember(name, known);
}

String LiveCollection::getNameForID(int id)
{
    return id == kLengthID ? "length" : LiveObject::getNameForID(id);
}

int LiveCollection::get(int id, Variant& value, Error* error)
{
    // An invalid collection goes to the base even for the length, which there gives
    // kErrInvalidObject.
    if (id != kLengthID || !isValid())
        return LiveObject::get(id, value, error);
    value = getLength();
    return kErrOK;
}

int LiveCollection::put(int id, const Variant& value, Error* error)
{
    if (id != kLengthID || !isValid())
        return LiveObject::put(id, value, error);
    // A value that is not an unsigned integer is refused before putLength() sees it.
    return setError(value.isUInteger() ? putLength(value.getUInteger()) : kErrOutOfRange, id, error);
}

String LiveCollection::toString()
{
    // A collection may contain itself; the inner visit then gives an empty string instead of
    // recursing without end.
    const RecursionGuard guard(this);
    if (!guard.mayEnter())
        return {};
    Array entries;
    for (std::size_t index = 0; index < getLength(); ++index)
        entries.append(getByIndex(index));
    return entries.toString();
}

} // namespace ZtCore
