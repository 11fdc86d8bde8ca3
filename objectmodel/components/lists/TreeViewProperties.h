#pragma once

#include "elements/lists/ListItemElement.h"
#include "objectmodel/components/lists/ListBaseProperties.h"

namespace Quorvel {

/// A tree's `selection` takes items only: an index would not say on which level.
class TreeViewProperties : public ListBaseProperties {
protected:
    Ref<ListItemElement> resolveSelectionTarget(ElementBase& tree, const Variant& target) const override
    {
        return target.isObject() ? ListBaseProperties::resolveSelectionTarget(tree, target) : nullptr;
    }
};

} // namespace Quorvel
