#include "backend/widgets/dropdown/BrenloListItem.h"

#include "elements/lists/ListItemElement.h"
#include "quorvel/UIWidgetGState.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

BrenloListItem::BrenloListItem(ElementBase& element)
    : IFrameWidget(element)
    , UIWidgetListItemInterface(element)
    , UI_ListBoxItem(static_cast<ListItemElement&>(element).isSeparator())
{
    getList().addItem(*this, getItem().getIndex());
}

BrenloListItem::~BrenloListItem() = default;

BrenloListItem* BrenloListItem::find(LiveObject& element)
{
    const auto* item = element.as<ListItemElement>();
    return item ? dynamic_cast<BrenloListItem*>(item->getWidget()) : nullptr;
}

ListItemElement& BrenloListItem::getItem() const
{
    return static_cast<ListItemElement&>(getElement());
}

UIWidgetListInterface& BrenloListItem::getList() const
{
    const ElementBase* list = uiElementGetParent();
    if (!list)
        throw RuntimeError(kQvError_BadObject);
    return list->requireWidget().getListInterface();
}

void BrenloListItem::invalidate()
{
    IFrameWidget::invalidate();
    LeaveList();
}

UIWidgetGState& BrenloListItem::getGState() const
{
    if (!mItemGState)
        mItemGState = getList().newItemGState(const_cast<BrenloListItem&>(*this));
    return *mItemGState;
}

void* BrenloListItem::getInterface(UIWidgetInterfaceID id)
{
    if (id == kListItemInterfaceID)
        return static_cast<UIWidgetListItemInterface*>(this);
    return IFrameWidget::getInterface(id);
}

Size BrenloListItem::getPreferredSize() const
{
    return getList().itemGetPreferredSize(getItem());
}

bool BrenloListItem::getEnabled() const
{
    return IsDivider() || IsSelectable();
}

void BrenloListItem::setEnabled(bool enabled)
{
    if (IsDivider())
        return;
    SetSelectable(enabled);
    getList().itemSetEnabled(getItem(), enabled);
}

void BrenloListItem::setText(const String& text)
{
    mCell.text = text;
    getList().itemSetText(getItem(), text);
}

void BrenloListItem::setImage(UIImage& image)
{
    if (IsDivider())
        return;
    mCell.image = &image;
    getList().itemSetImage(getItem(), image);
}

int BrenloListItem::getIndex() const
{
    return getItem().getIndex();
}

} // namespace Quorvel
