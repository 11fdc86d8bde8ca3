/*
 * Sets up a label with its text components and turns two of its creation properties into element
 * flags.
 */
#include "elements/controls/StaticTextElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/TextProperties.h"

namespace Quorvel {

StaticTextElement::StaticTextElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        TextProperties>();
}

void StaticTextElement::processCreationProperties()
{
    ElementBase::processCreationProperties();
    // Flags are only added here: a missing or false property leaves them as they are, and both can
    // be set together.
    if (getCreationProperty("multiline").getBool())
        setElementFlags(getElementFlags() | kQvElementFlag_MultilineText);
    if (getCreationProperty("scrolling").getBool())
        setElementFlags(getElementFlags() | kQvElementFlag_ScrollingText);
}

} // namespace Quorvel
