/*
 * Sets up a sub-item as a text element without class name or type, whose parent is the item it
 * belongs to.
 */
#include "elements/lists/ListItemSubItem.h"

#include "objectmodel/components/lists/SubItemProperties.h"

namespace Quorvel {

ListItemSubItem::ListItemSubItem(ElementBase& item, int column)
    : ElementBase({}, {}, kQvElementFlag_Text, &item)
    , mColumn(column)
{
    attachComponents<SubItemProperties, SubItemTextProperties, SubItemImageProperties>();
}

} // namespace Quorvel
