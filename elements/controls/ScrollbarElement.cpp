#include "elements/controls/ScrollbarElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ScrollingProperties.h"
#include "objectmodel/components/ValueProperties.h"

#include <cmath>

namespace Quorvel {

ScrollbarElement::ScrollbarElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        ValueProperties, ScrollingProperties>();
}

void ScrollbarElement::applyCreationArguments(const Array& arguments)
{
    constexpr int kJumpsPerRange = 5;

    RangeElement::applyCreationArguments(arguments);
    // Whole numbers, but of any size: limits beyond 32 bits are common for a scroll bar over a large file.
    const double maximum = std::trunc(read(kQvProperty_MaxValue).getDouble());
    const double minimum = std::trunc(read(kQvProperty_MinValue).getDouble());
    put(kQvProperty_JumpDelta, std::trunc((maximum - minimum) / kJumpsPerRange));
    put(kQvProperty_StepDelta, 1);
}

} // namespace Quorvel
