#include "objectmodel/global/CompatibilityDict.h"

#include "quorvel/RuntimeError.h"

namespace Quorvel {

int CompatibilityDict::put(int id, const Variant& value, Error* error)
{
    return guarded(error, [&] {
        if (read(id).isDefined())
            throw RuntimeError(kQvError_General, String::print("Cannot redefine %ls", getNameForID(id)));
        return LiveObject::put(id, value, error);
    });
}

bool CompatibilityDict::deleteProperty(const String& name)
{
    return !read(name).isDefined() && LiveObject::deleteProperty(name);
}

} // namespace Quorvel
