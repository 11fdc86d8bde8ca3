#include "backend/widgets/lists/BrenloItemWidget.h"

#include "elements/lists/ListItemElement.h"
#include "quorvel/UIWidgetGState.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

BrenloItemWidget::BrenloItemWidget(ElementBase& element)
    : IFrameWidget(element)
    , UIWidgetListItemInterface(element)
{
}

BrenloItemWidget::~BrenloItemWidget() = default;

ListItemElement& BrenloItemWidget::getItem() const
{
    return static_cast<ListItemElement&>(getElement());
}

UIWidgetGState& BrenloItemWidget::getGState() const
{
    if (!mItemGState)
        mItemGState = getList().newItemGState(const_cast<BrenloItemWidget&>(*this));
    return *mItemGState;
}

void* BrenloItemWidget::getInterface(UIWidgetInterfaceID id)
{
    if (id == kListItemInterfaceID)
        return static_cast<UIWidgetListItemInterface*>(this);
    return IFrameWidget::getInterface(id);
}

Size BrenloItemWidget::getPreferredSize() const
{
    return getList().itemGetPreferredSize(getItem());
}

int BrenloItemWidget::getIndex() const
{
    return getItem().getIndex();
}

} // namespace Quorvel
