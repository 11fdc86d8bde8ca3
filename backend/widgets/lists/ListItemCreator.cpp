#include "backend/widgets/lists/ListItemCreator.h"

#include "backend/widgets/BrenloWidgetCommons.h"
#include "backend/widgets/lists/BrenloTreeItem.h"

namespace Quorvel {

std::unique_ptr<UIWidget> createBrenloListItemWidget(ElementBase& element, void* hostNode)
{
    return createControl<BrenloTreeItem>(element, hostNode);
}

} // namespace Quorvel
