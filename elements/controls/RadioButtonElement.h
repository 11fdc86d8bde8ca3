#pragma once

#include "elements/controls/LabelledElement.h"

namespace Quorvel {

/// One of a choice. Adjacent radio buttons form a group, of which at most one is checked.
class RadioButtonElement : public ElementOf<RadioButtonElement, LabelledElement> {
public:
    static constexpr ElementClass kClass{kQvRadioButtonClassName, kQvInterface_RadioButton,
        kButtonFlags | kQvElementFlag_BoolValue, kQvEventOnClick};
    static constexpr ElementType kTypes[]{{kRadioButtonElement}};

    RadioButtonElement(ElementBase* parent, const String& type);
};

} // namespace Quorvel
