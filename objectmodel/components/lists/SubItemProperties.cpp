#include "objectmodel/components/lists/SubItemProperties.h"

#include "objectmodel/ElementBase.h"
#include "quorvel/UIImage.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"

namespace Quorvel {

namespace {

UIWidgetListItemInterface* findItemView(ElementBase& subItem)
{
    const ElementBase* item = subItem.getParent();
    return item ? item->findWidgetInterface<UIWidgetListItemInterface>() : nullptr;
}

} // namespace

const PropertyTable SubItemProperties::mPropertiesInfo = {
    {"parent", kQvProperty_Parent, kReadOnly, "object"},
    {"toString", kQvProperty_ToString, kMethod, "string"},
};

int SubItemProperties::call(LiveObject& object, int id, const Array&, Variant& result, Error* error)
{
    if (id != kQvProperty_ToString)
        return setError(kQvError_NoSuchMethod, id, error);
    const bool hasText = !object.read(kQvProperty_Text).toString().isEmpty();
    return object.get(hasText ? kQvProperty_Text : kQvProperty_Icon, result, error);
}

bool SubItemTextProperties::setViewProperty(ElementBase& subItem, int id, const Variant& value)
{
    auto* view = id == kQvProperty_Text ? findItemView(subItem) : nullptr;
    if (view)
        view->subItemSetText(subItem, value.toString());
    return view != nullptr;
}

bool SubItemImageProperties::setViewProperty(ElementBase& subItem, int, const Variant& value)
{
    auto* view = findItemView(subItem);
    if (auto* image = value.as<UIImage>(); view && image)
        view->subItemSetImage(subItem, *image);
    return view != nullptr;
}

} // namespace Quorvel
