/*
 * Builds a container by attaching its property components at construction, and takes a properties
 * object as its creation argument.
 */
#include "elements/containers/GroupElement.h"

#include "objectmodel/components/ChildnameProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ContainerProperties.h"

namespace Quorvel {

GroupElement::GroupElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ChildnameProperties, ComponentProperties, ContainerProperties, GeometryProperties,
        DisplayProperties>();
}

void GroupElement::applyCreationArguments(const Array& arguments)
{
    // The enumerator is the argument's position, here 0, as putCreationProperties expects it.
    enum Argument { kProperties };
    putCreationProperties(kProperties, arguments);
}

} // namespace Quorvel
