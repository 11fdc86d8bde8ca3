#include "backend/widgets/lists/BrenloItemWidget.h"

#include "elements/lists/ListItemElement.h"
#include "quorvel/UIWidgetGState.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

struct BrenloItemWidget::Extras : ZtCore::Heap {
    std::unique_ptr<UIWidgetGState> gState;
    std::vector<ListCell> furtherCells;
};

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
    Extras& extras = getExtras();
    if (!extras.gState)
        extras.gState = getList().newItemGState(const_cast<BrenloItemWidget&>(*this));
    return *extras.gState;
}

std::vector<ListCell>* BrenloItemWidget::findFurtherCells() const
{
    return mExtras ? &mExtras->furtherCells : nullptr;
}

std::vector<ListCell>& BrenloItemWidget::getFurtherCells()
{
    return getExtras().furtherCells;
}

BrenloItemWidget::Extras& BrenloItemWidget::getExtras() const
{
    if (!mExtras)
        mExtras = std::make_unique<Extras>();
    return *mExtras;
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
