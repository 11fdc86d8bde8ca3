/*
 * Declares the list element whose entries can hold further entries.
 */
#pragma once

#include "elements/lists/ListElement.h"

namespace Quorvel {

class TreeViewElement : public ElementOf<TreeViewElement, ListElement> {
public:
    static constexpr ElementClass kClass{
        kQvTreeViewClassName, kQvInterface_TreeView, kListFlags, kQvEventOnChange};
    static constexpr ElementType kTypes[]{{kTreeViewElement}};

    TreeViewElement(ElementBase* parent, const String& type);

protected:
    // An items array gives nodes here, whatever the entry, so that each can take children later.
    const char* getItemTypeFor(const Variant&) const override { return kListNodeItemElement; }
};

} // namespace Quorvel
