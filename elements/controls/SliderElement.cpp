/*
 * Assembles a slider from the common control components and ValueProperties; its creation
 * arguments are handled by RangeElement.
 */
#include "elements/controls/SliderElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ValueProperties.h"

namespace Quorvel {

SliderElement::SliderElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        ValueProperties>();
}

} // namespace Quorvel
