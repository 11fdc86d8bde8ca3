#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The items of a list or of a node in a tree, and the methods that add, find and remove them.
class ListNodeProperties : public WithProperties<ListNodeProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;

    /// The child of `list` that a script means by an index, an item or a text; null for a text that no child
    /// has. Throws for an index out of range and for an object that is no child.
    static Ref<ElementBase> resolveItem(ElementBase& list, const Variant& target);
};

} // namespace Quorvel
