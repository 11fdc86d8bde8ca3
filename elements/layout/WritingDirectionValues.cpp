/*
 * Builds the read-only table that maps the script names LTR and RTL to WritingDirection's integer
 * values.
 */
#include "elements/layout/WritingDirectionValues.h"

#include "quorvel/Alignment.h"

namespace Quorvel {

const PropertyTable WritingDirectionValues::mPropertiesInfo = {
    {"LTR", static_cast<int>(WritingDirection::LeftToRight), kReadOnly},
    {"RTL", static_cast<int>(WritingDirection::RightToLeft), kReadOnly},
};

} // namespace Quorvel
