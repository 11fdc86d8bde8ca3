/*
 * Assembles a picture element from the common components, an image and a title; without
 * ControlProperties, it is no control like IconButtonElement.
 */
#include "elements/controls/ImageElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ImageProperties.h"
#include "objectmodel/components/TitleProperties.h"

namespace Quorvel {

ImageElement::ImageElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ImageProperties,
        TitleProperties>();
}

} // namespace Quorvel
