/*
 * Builds a LayoutManagerBase whose script methods, `layout` and `resize`, come from
 * LayoutManagerProperties.
 */
#include "elements/layout/AutoLayoutManager.h"

#include "elements/layout/LayoutManagerProperties.h"

namespace Quorvel {

AutoLayoutManager::AutoLayoutManager(ElementBase& container)
    : LayoutManagerBase("AutoLayoutManager", container)
{
    setComponents(ZtCore::classWideComponents<LayoutManagerProperties>());
}

} // namespace Quorvel
