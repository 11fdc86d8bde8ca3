/*
 * Declares a control for a number between two limits that reports changes and inherits its
 * creation arguments, defaults included, from RangeElement.
 */
#pragma once

#include "elements/controls/RangeElement.h"

namespace Quorvel {

class SliderElement : public ElementOf<SliderElement, RangeElement> {
public:
    static constexpr ElementClass kClass{
        kQvSliderClassName, kQvInterface_Slider, kRangeControlFlags, kQvEventOnChange};
    static constexpr ElementType kTypes[]{{kSliderElement}};

    SliderElement(ElementBase* parent, const String& type);
};

} // namespace Quorvel
