#include "objectmodel/components/lists/ListBoxProperties.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/components/lists/ListNodeProperties.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

namespace {

int revealItem(ElementBase& list, const Variant& target)
{
    const Ref<ElementBase> item = ListNodeProperties::resolveItem(list, target);
    if (!item)
        throw RuntimeError(kQvError_BadArgument, target);
    list.requireWidget().getListInterface().revealItem(item->requireWidget());
    return kQvOK;
}

} // namespace

const PropertyTable ListBoxProperties::mPropertiesInfo = {
    {"revealItem", kQvProperty_RevealItem, kMethod, "undefined,ListItem"},
    {"columns", kQvProperty_Columns, kReadOnly, "Object"},
};

int ListBoxProperties::call(LiveObject& object, int id, const Array& arguments, Variant&, Error* error)
{
    return guarded(id, error, [&] {
        return id == kQvProperty_RevealItem ? revealItem(elementOf(object), getRequiredArgument(arguments, 0))
                                            : kQvError_NoSuchMethod;
    });
}

} // namespace Quorvel
