/*
 * Attaches the components of a tree view, with TreeViewProperties where the list box and the
 * drop-down list have ListBaseProperties; filling and measuring come from ListElement.
 */
#include "elements/lists/TreeViewElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/lists/ListNodeProperties.h"
#include "objectmodel/components/lists/TreeViewProperties.h"

namespace Quorvel {

TreeViewElement::TreeViewElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        TreeViewProperties, ListNodeProperties>();
}

} // namespace Quorvel
