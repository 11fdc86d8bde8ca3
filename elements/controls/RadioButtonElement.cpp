/*
 * Assembles a radio button from the common components, a text and a boolean value that clears the
 * rest of the group when it is set.
 */
#include "elements/controls/RadioButtonElement.h"

#include "elements/controls/RadioBtnBoolValueProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/TextProperties.h"

namespace Quorvel {

RadioButtonElement::RadioButtonElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        TextProperties, RadioBtnBoolValueProperties>();
}

} // namespace Quorvel
