/*
 * Lists the alignment constants that scripts can read. A row's id is the value of the Alignment
 * itself, and AlignmentNames searches the rows by id and by name. Names must therefore be in
 * capitals, and Alignment::None has no row.
 */
#include "elements/layout/AlignmentValues.h"

#include "quorvel/Alignment.h"

namespace Quorvel {

const PropertyTable AlignmentValues::mPropertiesInfo = {
    {"TOP", static_cast<int>(Alignment::Top), kReadOnly},
    {"BOTTOM", static_cast<int>(Alignment::Bottom), kReadOnly},
    {"LEFT", static_cast<int>(Alignment::Left), kReadOnly},
    {"RIGHT", static_cast<int>(Alignment::Right), kReadOnly},
    {"FILL", static_cast<int>(Alignment::Fill), kReadOnly},
    {"CENTER", static_cast<int>(Alignment::Center), kReadOnly},
    {"BEFORE", static_cast<int>(Alignment::Before), kReadOnly},
    {"AFTER", static_cast<int>(Alignment::After), kReadOnly},
};

} // namespace Quorvel
