#include "quorvel/interfaces/UIWidgetListInterface.h"

#include "elements/lists/ListItemElement.h"
#include "quorvel/UIWidgetGState.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"

#include <algorithm>

namespace Quorvel {

UIWidget* UIWidgetListInterface::getChild(int position) const
{
    return position >= 0 && position < length() ? mItems[position] : nullptr;
}

void UIWidgetListInterface::addItem(UIWidget& itemWidget, int index)
{
    if (index < length())
        shiftIndexes(index, 1);
    mItems.push_back(&itemWidget);
    itemAdded(itemWidget, index);
}

void UIWidgetListInterface::removeItem(UIWidget& itemWidget, bool redraw)
{
    const auto found = std::find(mItems.rbegin(), mItems.rend(), &itemWidget);
    if (found == mItems.rend())
        return;

    const auto* item = itemWidget.findInterface<UIWidgetListItemInterface>();
    if (item && item->getIndex() < length() - 1)
        shiftIndexes(item->getIndex(), -1);
    mItems.erase(std::prev(found.base()));
    itemWidget.invalidate();
    itemRemoved(itemWidget, redraw);
}

void UIWidgetListInterface::removeAllItems()
{
    for (int position = length() - 1; position >= 0; --position) {
        if (const UIWidget* itemWidget = getChild(position))
            itemWidget->getElement().releaseWidget();
    }
}

void UIWidgetListInterface::shiftIndexes(int first, int distance)
{
    for (UIWidget* itemWidget : mItems) {
        auto* item = itemWidget->findInterface<UIWidgetListItemInterface>();
        if (item && item->getIndex() >= first)
            item->setIndex(item->getIndex() + distance);
    }
}

bool UIWidgetListInterface::itemGetEnabled(ListItemElement& item) const
{
    const Variant enabled = item.read(kQvProperty_Enabled);
    return enabled.isUndefined() || enabled.getBool();
}

Size UIWidgetListInterface::getItemSize() const
{
    throwNotSupported();
}

void UIWidgetListInterface::setItemSize(Size)
{
    throwNotSupported();
}

UIWidgetListInterface::Selection UIWidgetListInterface::getSelectedItems() const
{
    throwNotSupported();
}

bool UIWidgetListInterface::setSelectedItems(const Items&)
{
    throwNotSupported();
}

void UIWidgetListInterface::setColumnTitle(int, const String&)
{
    throwNotSupported();
}

void UIWidgetListInterface::setColumnWidth(int, int)
{
    throwNotSupported();
}

void UIWidgetListInterface::setColumnVisible(int, bool)
{
    throwNotSupported();
}

std::unique_ptr<UIWidgetGState> UIWidgetListInterface::newItemGState(UIWidget&)
{
    throwNotSupported();
}

void UIWidgetListInterface::revealItem(UIWidget&)
{
    throwNotSupported();
}

Size UIWidgetListInterface::itemGetPreferredSize(ListItemElement&) const
{
    throwNotSupported();
}

bool UIWidgetListInterface::itemGetChecked(ListItemElement&) const
{
    throwNotSupported();
}

void UIWidgetListInterface::itemSetChecked(ListItemElement&, bool)
{
    throwNotSupported();
}

bool UIWidgetListInterface::itemGetExpanded(ListItemElement&) const
{
    throwNotSupported();
}

void UIWidgetListInterface::itemSetExpanded(ListItemElement&, bool)
{
    throwNotSupported();
}

void UIWidgetListInterface::itemSetImage(ListItemElement&, UIImage&)
{
    throwNotSupported();
}

bool UIWidgetListInterface::itemGetSelected(ListItemElement&) const
{
    throwNotSupported();
}

void UIWidgetListInterface::itemSetSelected(ListItemElement&, bool)
{
    throwNotSupported();
}

String UIWidgetListInterface::itemGetText(ListItemElement&)
{
    throwNotSupported();
}

void UIWidgetListInterface::itemSetText(ListItemElement&, const String&)
{
    throwNotSupported();
}

void UIWidgetListInterface::itemSetEnabled(ListItemElement&, bool)
{
    throwNotSupported();
}

void UIWidgetListInterface::itemInvalidate(ListItemElement&)
{
    throwNotSupported();
}

} // namespace Quorvel
