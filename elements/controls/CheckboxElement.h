/*
 * Declares an element with a text and a boolean value that reports clicks and takes its creation
 * arguments the way LabelledElement does.
 */
#pragma once

#include "elements/controls/LabelledElement.h"

namespace Quorvel {

class CheckboxElement : public ElementOf<CheckboxElement, LabelledElement> {
public:
    static constexpr ElementClass kClass{kQvCheckboxClassName, kQvInterface_Checkbox,
        kButtonFlags | kQvElementFlag_BoolValue, kQvEventOnClick};
    static constexpr ElementType kTypes[]{{kCheckBoxElement}};

    CheckboxElement(ElementBase* parent, const String& type);
};

} // namespace Quorvel
