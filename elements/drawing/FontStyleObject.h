#pragma once

#include "objectmodel/global/ConstantsObject.h"
#include "quorvel/UIFont.h"

namespace Quorvel {

/// The constants of `Quorvel.FontStyle`. Their names are also what a style is called in a text.
class FontStyleObject : public WithProperties<FontStyleObject, ConstantsObject> {
public:
    static inline const PropertyTable mPropertiesInfo = {
        {"REGULAR", UIFont::kRegular, kReadOnly},
        {"BOLD", UIFont::kBold, kReadOnly},
        {"ITALIC", UIFont::kItalic, kReadOnly},
        {"BOLDITALIC", UIFont::kBoldItalic, kReadOnly},
    };
};

} // namespace Quorvel
