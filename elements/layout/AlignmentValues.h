/*
 * Declares the constants object whose table also serves the name lookups in AlignmentNames.
 */
#pragma once

#include "objectmodel/global/ConstantsObject.h"

namespace Quorvel {

/// `Quorvel.Alignment`.
class AlignmentValues final : public WithProperties<AlignmentValues, ConstantsObject> {
public:
    static const PropertyTable mPropertiesInfo;
};

} // namespace Quorvel
