#pragma once

#include "objectmodel/ElementBase.h"

namespace Quorvel {

/// The text and the image of an item in a further column of a list box. The item is its parent and holds it,
/// but not among its children.
class ListItemSubItem : public ElementBase {
public:
    ListItemSubItem(ElementBase& item, int column);

    /// Its place among the item's sub-items: 0 is the second column of the list box.
    int getColumn() const { return mColumn; }

    /// Sub-items have no type to be made by.
    Ref<ElementBase> newInstance(ElementBase*, const String&) override { return nullptr; }

private:
    int mColumn;
};

} // namespace Quorvel
