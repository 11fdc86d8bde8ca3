#pragma once

#include "elements/drawing/UIPaint.h"
#include "objectmodel/global/ConstantsObject.h"

namespace Quorvel {

/// The constants for the first argument of `newBrush` and `newPen`, which are the same for both.
class PaintTypeObject : public WithProperties<PaintTypeObject, ConstantsObject> {
public:
    static inline const PropertyTable mPropertiesInfo = {
        {"SOLID_COLOR", UIPaint::kSolidColor, kReadOnly},
        {"THEME_COLOR", UIPaint::kThemeColor, kReadOnly},
    };
};

using BrushTypeObject = PaintTypeObject;
using PenTypeObject = PaintTypeObject;

} // namespace Quorvel
