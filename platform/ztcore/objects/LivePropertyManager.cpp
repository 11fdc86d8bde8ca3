/*
 * Keeps the rows of a property table and finds them by name through a map or by id through a scan.
 * The map points into the deque, whose elements stay put when emplace_back() adds more, so rows
 * can still be added after construction.
 */
#include "ztcore/objects/LivePropertyManager.h"

#include "ztcore/base/Serial.h"

namespace ZtCore {

LivePropertyManager::LivePropertyManager(PropertyTable table)
    : mSerial(nextSerial())
{
    for (const LivePropertyInfo& row : table)
        registerProperty(row);
}

void LivePropertyManager::registerProperty(const LivePropertyInfo& row)
{
    const Property& property = mProperties.emplace_back(Property{row.name, row.id, row.flags});
    // emplace() leaves an existing entry alone, so the first of two rows with the same name wins.
    if (!property.name.isEmpty())
        mByName.emplace(property.name, &property);
}

const LivePropertyManager::Property* LivePropertyManager::find(const String& name) const
{
    const auto found = mByName.find(name);
    return found != mByName.end() ? found->second : nullptr;
}

const LivePropertyManager::Property* LivePropertyManager::find(int id) const
{
    const Property* alias = nullptr;
    for (const Property& property : mProperties) {
        if (property.id != id)
            continue;
        if (!(property.flags & kAlias))
            return &property;
        alias = &property;
    }
    return alias;
}

} // namespace ZtCore
