#include "elements/controls/ButtonElement.h"

#include "objectmodel/WindowElementBase.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/TextProperties.h"

namespace Quorvel {

ButtonElement::ButtonElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        TextProperties>();
}

void ButtonElement::createWidget()
{
    ElementBase::createWidget();

    // A role given to the button before it had a widget has not reached the window's widget.
    WindowElementBase* window = getWindow();
    if (!window)
        return;
    if (window->getProperty(kQvProperty_DefaultElement).getLiveObject() == this)
        window->setDefaultElement(this);
    if (window->getProperty(kQvProperty_CancelElement).getLiveObject() == this)
        window->setCancelElement(this);
}

} // namespace Quorvel
