#include "objectmodel/components/panels/WorkspaceTabProperties.h"

#include "objectmodel/ElementBase.h"
#include "quorvel/InterfaceIDs.h"
#include "quorvel/interfaces/UIWidgetTabInterface.h"

namespace Quorvel {

namespace {

const Variant& requireMenuOrNull(const Variant& value)
{
    LiveObject* menu = value.getLiveObject();
    if (!value.isNull() && !(menu && menu->getAs(kQvInterface_MenuElement)))
        throw RuntimeError(kQvError_BadType, value);
    return value;
}

} // namespace

const PropertyTable WorkspaceTabProperties::mPropertiesInfo = {
    {"menu", kQvProperty_Menu, kReadWrite, "Object"},
    {"minimized", kQvProperty_Minimized, kReadWrite, "boolean;;;false"},
};

void WorkspaceTabProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Minimized, false);
}

int WorkspaceTabProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_Menu:
            return store(object, id, requireMenuOrNull(value));
        case kQvProperty_Minimized:
            return store(object, id, value.getBool());
        default:
            return kQvError_Undefined;
        }
    });
}

Variant WorkspaceTabProperties::getViewProperty(ElementBase& element, int id)
{
    const UIWidgetTabInterface& tab = element.requireWidget().getTabInterface();
    return id == kQvProperty_Minimized ? tab.getMinimized() : Variant();
}

bool WorkspaceTabProperties::setViewProperty(ElementBase& element, int id, const Variant& value)
{
    auto* tab = element.findWidgetInterface<UIWidgetTabInterface>();
    if (!tab)
        return false;
    if (id == kQvProperty_Menu)
        tab->setMenu(value.getLiveObject());
    else if (id == kQvProperty_Minimized)
        tab->setMinimized(value.getBool());
    return true;
}

} // namespace Quorvel
