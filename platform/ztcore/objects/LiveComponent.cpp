/*
 * The answers of a component that overrides nothing: each operation fails, and the failure is
 * recorded with the id's name.
 */
#include "ztcore/objects/LiveComponent.h"

namespace ZtCore {

int LiveComponent::get(LiveObject&, int id, Variant&, Error* error)
{
    return setError(kErrUndefined, id, error);
}

int LiveComponent::put(LiveObject&, int id, const Variant&, Error* error)
{
    return setError(kErrUndefined, id, error);
}

int LiveComponent::call(LiveObject&, int id, const Array&, Variant&, Error* error)
{
    return setError(kErrNoSuchMethod, id, error);
}

} // namespace ZtCore
