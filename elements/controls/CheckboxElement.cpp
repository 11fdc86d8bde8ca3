/*
 * Builds a checkbox by attaching components at construction: the usual ones of a labelled control,
 * and one for its boolean value.
 */
#include "elements/controls/CheckboxElement.h"

#include "objectmodel/components/BoolValueProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/TextProperties.h"

namespace Quorvel {

CheckboxElement::CheckboxElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        TextProperties, BoolValueProperties>();
}

} // namespace Quorvel
