/*
 * Corrects numbers before ValueProperties stores them: any minimum becomes 0, and a value or
 * maximum of -5 becomes 0.
 */
#include "elements/controls/ProgressbarValueProperties.h"

#include <algorithm>

namespace Quorvel {

int ProgressbarValueProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    const double number = id == kQvProperty_MinValue ? 0 : std::max(value.getDouble(), 0.0);
    return ValueProperties::put(object, id, number, error);
}

} // namespace Quorvel
