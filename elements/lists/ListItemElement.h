#pragma once

#include "objectmodel/ElementOf.h"

namespace Quorvel {

/// An entry of a drop-down list, a list box or a tree view. A node is itself a list of further items.
class ListItemElement : public ElementOf<ListItemElement> {
public:
    static constexpr ElementClass kClass{kQvListItemClassName, kQvInterface_ListItem, kQvElementFlag_Text};
    static constexpr ElementType kTypes[]{
        {kListItemElement, kQvDropDownListClassName},
        {kListItemElement, kQvListBoxClassName},
        {kListItemElement, kQvTreeViewClassName},
        {kListItemElement, kQvListItemClassName},
        {kListSepItemElement, kQvDropDownListClassName},
        {kListNodeItemElement, kQvTreeViewClassName},
        {kListNodeItemElement, kQvListItemClassName},
    };

    enum class ItemType : unsigned char { Item, Separator, Node };

    ListItemElement(ElementBase* parent, const String& type);

    ItemType getItemType() const { return mItemType; }
    bool isSeparator() const { return mItemType == ItemType::Separator; }
    bool isEnabled() { return read(kQvProperty_Enabled).getBool(); }
    /// The list above all nodes; null once the item or one of those has been removed.
    ElementBase* findList() const;
    /// The item's place among its parent's items. Its widget is made before it joins them; until then, this
    /// is the place that it is going to take.
    int getIndex() const;
    /// One ListItemSubItem for each further column of a list box, made on first use and kept with the
    /// element's own objects, since the items of a long list have none.
    const Array& getSubItems();

    void applyCreationArguments(const Array& arguments) override;
    bool isValidChildType(const String& type) const override;
    void typeChanged(const String& type) override;
    int createWidgets(Error* error) override;
    void invalidate() override;
    void visitReferences(ZtCore::ReferenceVisitor& visitor) override;

private:
    void setItemType(const String& type);
    /// Empty when the item has no sub-items.
    const Array& viewSubItems() const;

    // Small members, which fit into the room at the end of the base.
    ItemType mItemType = ItemType::Item;
    int mRequestedIndex = kAppend;
};

} // namespace Quorvel
