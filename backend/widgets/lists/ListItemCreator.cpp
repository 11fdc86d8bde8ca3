#include "backend/widgets/lists/ListItemCreator.h"

#include "backend/widgets/BrenloWidgetCommons.h"
#include "backend/widgets/dropdown/BrenloListItem.h"
#include "backend/widgets/lists/BrenloTreeItem.h"
#include "elements/lists/DropDownListElement.h"

namespace Quorvel {

std::unique_ptr<UIWidget> createBrenloListItemWidget(ElementBase& element, void* hostNode)
{
    if (ElementBase* list = element.getParent(); list && list->as<DropDownListElement>())
        return createControl<BrenloListItem>(element, hostNode);
    return createControl<BrenloTreeItem>(element, hostNode);
}

} // namespace Quorvel
