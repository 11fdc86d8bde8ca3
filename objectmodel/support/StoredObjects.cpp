#include "objectmodel/support/StoredObjects.h"

#include "objectmodel/ElementBase.h"

namespace Quorvel {

Variant bindToProperty(Variant value, LiveObject& owner, int id)
{
    if (LiveObject* object = value.getLiveObject())
        object->setAutostore(owner, id);
    return value;
}

void setNextObjectID(ElementBase& element, int id, LiveObject& replacement)
{
    const Variant current = element.getProperty(id);
    if (const LiveObject* object = current.getLiveObject())
        replacement.setObjectID(object->getObjectID() + 1);
}

} // namespace Quorvel
