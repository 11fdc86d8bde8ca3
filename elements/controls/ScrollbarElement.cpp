#include "elements/controls/ScrollbarElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ScrollingProperties.h"
#include "objectmodel/components/ValueProperties.h"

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
    const std::int64_t maximum = read(kQvProperty_MaxValue).getInteger();
    const std::int64_t minimum = read(kQvProperty_MinValue).getInteger();
    put(kQvProperty_JumpDelta, (maximum - minimum) / kJumpsPerRange);
    put(kQvProperty_StepDelta, 1);
}

} // namespace Quorvel
