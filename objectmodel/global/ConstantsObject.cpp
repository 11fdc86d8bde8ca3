#include "objectmodel/global/ConstantsObject.h"

namespace Quorvel {

int ConstantsObject::get(int id, Variant& value, Error* error)
{
    if (!isConstant(id))
        return LiveObject::get(id, value, error);
    value = id;
    return kQvOK;
}

int ConstantsObject::put(int id, const Variant& value, Error* error)
{
    return isConstant(id) ? setError(kQvError_ReadOnly, id, error) : LiveObject::put(id, value, error);
}

} // namespace Quorvel
