#include "backend/widgets/dropdown/BrenloListItem.h"

#include "elements/lists/ListItemElement.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

BrenloListItem::BrenloListItem(ElementBase& element)
    : BrenloItemWidget(element)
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

void BrenloListItem::visitReferences(ZtCore::ReferenceVisitor& visitor) const
{
    BrenloItemWidget::visitReferences(visitor);
    mCell.visitReferences(visitor);
}

} // namespace Quorvel
