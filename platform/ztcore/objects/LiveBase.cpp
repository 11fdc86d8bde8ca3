/*
 * Looks up names in the property table and records failures.
 */
#include "ztcore/objects/LiveBase.h"

#include <algorithm>

namespace ZtCore {

String LiveBase::getNameForID(int id)
{
    const auto* property = mPropertyManager ? mPropertyManager->find(id) : nullptr;
    return property ? property->name : String();
}

int LiveBase::recordError(int code, int id, Error* error)
{
    // A failure often passes through setError() at several levels, so a code already present is
    // not pushed again.
    if (error && std::ranges::count(error->getEntries(), code, &Error::Entry::code) == 0)
        error->push(code, getNameForID(id));
    return code;
}

} // namespace ZtCore
