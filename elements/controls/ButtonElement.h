/*
 * Declares the button element, which overrides createWidget to pass on a default or cancel role
 * given before its widget existed.
 */
#pragma once

#include "elements/controls/LabelledElement.h"

namespace Quorvel {

class ButtonElement : public ElementOf<ButtonElement, LabelledElement> {
public:
    static constexpr ElementClass kClass{
        kQvButtonClassName, kQvInterface_Button, kButtonFlags, kQvEventOnClick};
    static constexpr ElementType kTypes[]{{kButtonElement}};

    ButtonElement(ElementBase* parent, const String& type);

    void createWidget() override;
};

} // namespace Quorvel
