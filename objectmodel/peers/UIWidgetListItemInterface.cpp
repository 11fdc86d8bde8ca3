#include "quorvel/interfaces/UIWidgetListItemInterface.h"

#include "elements/lists/ListItemElement.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

namespace {

ListItemElement& asItem(ElementBase& element)
{
    return answering(element.as<ListItemElement>());
}

/// Looked up afresh, so that an item that outlives its list has nothing dangling.
UIWidgetListInterface& listOf(ElementBase& item)
{
    const ElementBase* list = asItem(item).findList();
    return answering(list ? list->findWidgetInterface<UIWidgetListInterface>() : nullptr);
}

} // namespace

void UIWidgetListItemInterface::setInvalid()
{
    if (auto* delegate = findDelegateInterface())
        return delegate->setInvalid();
    listOf(getOwner()).itemInvalidate(asItem(getOwner()));
}

int UIWidgetListItemInterface::getIndex() const
{
    if (auto* delegate = findDelegateInterface())
        return delegate->getIndex();
    return mIndex;
}

void UIWidgetListItemInterface::setIndex(int index)
{
    if (auto* delegate = findDelegateInterface())
        return delegate->setIndex(index);
    mIndex = index;
}

bool UIWidgetListItemInterface::getChecked() const
{
    if (auto* delegate = findDelegateInterface())
        return delegate->getChecked();
    return listOf(getOwner()).itemGetChecked(asItem(getOwner()));
}

void UIWidgetListItemInterface::setChecked(bool checked)
{
    if (auto* delegate = findDelegateInterface())
        return delegate->setChecked(checked);
    listOf(getOwner()).itemSetChecked(asItem(getOwner()), checked);
}

bool UIWidgetListItemInterface::getExpanded() const
{
    if (auto* delegate = findDelegateInterface())
        return delegate->getExpanded();
    return listOf(getOwner()).itemGetExpanded(asItem(getOwner()));
}

void UIWidgetListItemInterface::setExpanded(bool expanded)
{
    if (auto* delegate = findDelegateInterface())
        return delegate->setExpanded(expanded);
    listOf(getOwner()).itemSetExpanded(asItem(getOwner()), expanded);
}

bool UIWidgetListItemInterface::getSelected() const
{
    if (auto* delegate = findDelegateInterface())
        return delegate->getSelected();
    return listOf(getOwner()).itemGetSelected(asItem(getOwner()));
}

void UIWidgetListItemInterface::setSelected(bool selected)
{
    if (auto* delegate = findDelegateInterface())
        return delegate->setSelected(selected);
    listOf(getOwner()).itemSetSelected(asItem(getOwner()), selected);
}

void UIWidgetListItemInterface::subItemSetImage(ElementBase& subItem, UIImage& image)
{
    if (auto* delegate = findDelegateInterface())
        return delegate->subItemSetImage(subItem, image);
    setInvalid();
}

void UIWidgetListItemInterface::subItemSetText(ElementBase& subItem, const String& text)
{
    if (auto* delegate = findDelegateInterface())
        return delegate->subItemSetText(subItem, text);
    setInvalid();
}

} // namespace Quorvel
