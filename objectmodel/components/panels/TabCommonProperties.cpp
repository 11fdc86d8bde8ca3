#include "objectmodel/components/panels/TabCommonProperties.h"

#include "elements/containers/PanelElement.h"
#include "quorvel/interfaces/UIWidgetTabInterface.h"

namespace Quorvel {

namespace {

void show(PanelElement& tab)
{
    tab.prepareShow();
    tab.notifyEvent(kQvEventOnShow);
    tab.requireWidget().show(true);
    tab.refreshPropertyFromView(kQvProperty_Visible);
}

} // namespace

const PropertyTable TabCommonProperties::mPropertiesInfo = {
    {"active", kQvProperty_Active, kReadWrite, "boolean;;;false"},
    {"alignment", kQvProperty_Alignment, kReadWrite, "string;;;center"},
    {"close", kQvProperty_Close, kMethod, "undefined,return:any"},
    {"show", kQvProperty_Show, kMethod, "any"},
};

void TabCommonProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Active, false);
    setDefaultValue(kQvProperty_Alignment, fillBothWays());
}

int TabCommonProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_Active:
            return store(object, id, value.getBool());
        case kQvProperty_Alignment:
            return putFixedValue(object, id, error);
        default:
            return kQvError_Undefined;
        }
    });
}

int TabCommonProperties::call(LiveObject& object, int id, const Array&, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        const Ref<PanelElement> tab = object.as<PanelElement>();
        if (tab && id == kQvProperty_Show) {
            show(*tab);
            result = 0;
            return kQvOK;
        }
        if (tab && id == kQvProperty_Close) {
            tab->requireWidget().getTabInterface().close();
            return kQvOK;
        }
        return kQvError_NoSuchMethod;
    });
}

Variant TabCommonProperties::getViewProperty(ElementBase& element, int id)
{
    if (!element.findWidgetInterface<UIWidgetTabInterface>())
        throw RuntimeError(kQvError_BadObject);
    return id == kQvProperty_Active ? element.getWidget()->getActive() : Variant();
}

bool TabCommonProperties::setViewProperty(ElementBase& element, int id, const Variant& value)
{
    if (!element.findWidgetInterface<UIWidgetTabInterface>())
        return false;
    if (id == kQvProperty_Active)
        element.getWidget()->setActive(value.getBool());
    return true;
}

} // namespace Quorvel
