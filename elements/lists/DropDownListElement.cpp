/*
 * Sizes a drop-down list for one row, however many items it has, and decides which entries become
 * separators.
 */
#include "elements/lists/DropDownListElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/TitleProperties.h"
#include "objectmodel/components/lists/ListBaseProperties.h"
#include "objectmodel/components/lists/ListNodeProperties.h"

namespace Quorvel {

DropDownListElement::DropDownListElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        ListBaseProperties, ListNodeProperties, TitleProperties>();
}

Size DropDownListElement::getPreferredSize()
{
    // The widget measures itself only while the list has no children and no item size was set;
    // otherwise the item size decides.
    const bool isUpToWidget = hasWidget() && !hasChildren() && !hasPropertyValue(kQvProperty_ItemSize);
    // The widget's own measure, past the rows that ListElement counts.
    // NOLINTNEXTLINE(bugprone-parent-virtual-call)
    return fitRows(isUpToWidget ? ElementBase::getPreferredSize() : getItemSize(), 1);
}

const char* DropDownListElement::getItemTypeFor(const Variant& entry) const
{
    // The comparison is exact: "-" gives a separator, while "--" gives an ordinary item with that
    // text.
    return entry.toString() == "-" ? kListSepItemElement : kListItemElement;
}

} // namespace Quorvel
