/*
 * Makes the entries of lists, whose flags and components follow from their item type, and the
 * sub-items that stand for further columns. Only getSubItems creates sub-items; the other methods
 * go through viewSubItems, so that creating widgets, invalidating or visiting references does not
 * make new ones. An item that has not yet joined its parent reports the index that was requested
 * for it.
 */
#include "elements/lists/ListItemElement.h"

#include "elements/lists/ListBoxElement.h"
#include "elements/lists/ListItemSubItem.h"
#include "objectmodel/components/ImageProperties.h"
#include "objectmodel/components/lists/ListItemComponentProperties.h"
#include "objectmodel/components/lists/ListItemProperties.h"
#include "objectmodel/components/lists/ListItemTextProperties.h"
#include "objectmodel/components/lists/ListNodeProperties.h"

namespace Quorvel {

ListItemElement::ListItemElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    setItemType(type);
}

ElementBase* ListItemElement::findList() const
{
    // Climbs past nested nodes: an item in a node in a tree view passes the node and returns the
    // tree view. Without a parent the result is null.
    ElementBase* ancestor = getParent();
    while (ancestor && ancestor->as<ListItemElement>())
        ancestor = ancestor->getParent();
    return ancestor;
}

int ListItemElement::getIndex() const
{
    const ElementBase* parent = getParent();
    if (!parent)
        return kAppend;
    // A negative request becomes a very large size_t and is cut to the number of children, so with
    // 4 children -1 gives 4, the place after the last.
    const std::size_t requested =
        std::min(static_cast<std::size_t>(mRequestedIndex), parent->getChildren().size());
    return static_cast<int>(parent->indexOfChild(*this).value_or(requested));
}

const Array& ListItemElement::getSubItems()
{
    const auto* listBox = getParent() ? getParent()->as<ListBoxElement>() : nullptr;
    // Separators, nodes and items whose direct parent is not a list box get no new sub-items.
    if (listBox && mItemType == ItemType::Item) {
        const int further = listBox->getColumnCount() - 1;
        // Continues from those already made, so a second call adds nothing. With 4 columns,
        // sub-items 0 to 2 are made. The own objects must hold nothing but sub-items, because
        // their number is taken as the next column.
        for (auto column = static_cast<int>(viewSubItems().length()); column < further; ++column)
            getOwnObjects().append(makeRef<ListItemSubItem>(*this, column));
    }
    return viewSubItems();
}

const Array& ListItemElement::viewSubItems() const
{
    static const Array kNone;
    const Array* subItems = findOwnObjects();
    return subItems ? *subItems : kNone;
}

void ListItemElement::applyCreationArguments(const Array& arguments)
{
    enum Argument { kText, kIndex, kProperties };

    putCreationArgument(kQvProperty_Text, kText, arguments);
    if (arguments[kIndex].isDefined())
        mRequestedIndex = arguments[kIndex].getInteger();
    putCreationProperties(kProperties, arguments);
}

bool ListItemElement::isValidChildType(const String& type) const
{
    return isElementTypeRegistered(type, getClassName());
}

void ListItemElement::typeChanged(const String& type)
{
    setItemType(type);
}

int ListItemElement::createWidgets(Error* error)
{
    return guarded(error, [&] {
        // The base call comes first, so that the item's widgets are made before the sub-items push
        // their properties to the view. Its result is what the caller gets.
        const int code = ElementBase::createWidgets(error);
        for (const Variant& subItem : viewSubItems())
            subItem.as<ElementBase>()->pushPropertiesToView(false);
        return code;
    });
}

void ListItemElement::invalidate()
{
    // When the call comes back here, the own objects are already empty, so it goes straight on to
    // the base and the recursion ends.
    if (!viewSubItems().isEmpty()) {
        // Taken first, since invalidating the item comes back here.
        const Array subItems = std::exchange(getOwnObjects(), {});
        for (const Variant& subItem : subItems)
            subItem.getLiveObject()->invalidate();
    }
    ElementBase::invalidate();
}

void ListItemElement::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    ElementBase::visitReferences(visitor);
    // Sub-items are not children, so they have to be reported separately.
    for (const Variant& subItem : viewSubItems())
        visitor.holds(subItem);
}

void ListItemElement::setItemType(const String& type)
{
    static const String item = kListItemElement, separator = kListSepItemElement, node = kListNodeItemElement;
    // A new item has the word as it was registered, which compares faster than ignoring the letter case.
    const auto is = [&](const String& word) { return type == word || type.ucmp(word) == 0; };
    // A word that matches none of the three leaves the item type as it was.
    if (is(item))
        mItemType = ItemType::Item;
    else if (is(separator))
        mItemType = ItemType::Separator;
    else if (is(node))
        mItemType = ItemType::Node;

    // A node alone gets the list flag and ListNodeProperties, since it holds items of its own.
    if (mItemType == ItemType::Node) {
        setElementFlags(kClass.flags | kQvElementFlag_List);
        attachComponents<ListItemComponentProperties, ListItemTextProperties, ImageProperties,
            ListItemProperties, ListNodeProperties>();
    } else {
        attachComponents<ListItemComponentProperties, ListItemTextProperties, ImageProperties,
            ListItemProperties>();
    }
}

} // namespace Quorvel
