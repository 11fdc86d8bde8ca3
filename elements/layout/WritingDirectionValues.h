/*
 * Declares a constants object whose two directions come from one static property table.
 */
#pragma once

#include "objectmodel/global/ConstantsObject.h"

namespace Quorvel {

/// `Quorvel.WritingDirection`.
class WritingDirectionValues final : public WithProperties<WritingDirectionValues, ConstantsObject> {
public:
    static const PropertyTable mPropertiesInfo;
};

} // namespace Quorvel
