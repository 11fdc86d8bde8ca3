#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

class ListItemElement;

/// A list's `selection` and `itemSize`.
class ListBaseProperties : public WithProperties<ListBaseProperties, UIElementProperties> {
public:
    static const PropertyTable mPropertiesInfo;

    void initialize(ElementBase& element) override;
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    Variant getViewProperty(ElementBase& list, int id) override;
    bool setViewProperty(ElementBase& list, int id, const Variant& value) override;

protected:
    /// The item that a script means by an item or an index; null when there is none or it is disabled. Throws
    /// kQvError_BadSelectionTarget for an object that is no item of the list.
    virtual Ref<ListItemElement> resolveSelectionTarget(ElementBase& list, const Variant& target) const;

private:
    Variant fetchItemSize(ElementBase& list) const;
    int putItemSize(ElementBase& list, const Variant& value);
    int putSelection(ElementBase& list, const Variant& value);
};

} // namespace Quorvel
