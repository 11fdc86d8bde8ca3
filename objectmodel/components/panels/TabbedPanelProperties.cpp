#include "objectmodel/components/panels/TabbedPanelProperties.h"

#include "elements/containers/PanelElement.h"
#include "quorvel/interfaces/UIWidgetSelectionInterface.h"

namespace Quorvel {

namespace {

Variant toSelection(LiveObject& object, const Variant& value)
{
    if (value.isNull())
        return value;
    auto* panel = object.as<PanelElement>();
    ElementBase* tab = panel ? panel->findSelectableTab(value) : nullptr;
    if (!tab)
        throw RuntimeError(kQvError_BadArgument, value);
    return tab;
}

Variant findTab(ElementBase& panel, const Array& arguments)
{
    if (arguments.isEmpty())
        throw RuntimeError(kQvError_MissingArgument, arguments);

    const Variant text = arguments[0].toString();
    for (const Ref<ElementBase>& tab : panel.getChildren()) {
        if (tab->read(kQvProperty_Text) == text)
            return tab;
    }
    return nullptr;
}

} // namespace

const PropertyTable TabbedPanelProperties::mPropertiesInfo = {
    {"alignChildren", kQvProperty_AlignChildren, kReadWrite, "array;;;fill"},
    {"find", kQvProperty_Find, kMethod, "Object,text:string"},
    {"orientation", kQvProperty_Orientation, kReadWrite, "string"},
    {"selection", kQvProperty_Selection, kReadWrite, "Object"},
};

void TabbedPanelProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_AlignChildren, fillBothWays());
    setDefaultValue(kQvProperty_Orientation, "stack");
    setDefaultValue(kQvProperty_Selection, nullptr);
}

int TabbedPanelProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        switch (id) {
        case kQvProperty_AlignChildren:
        case kQvProperty_Orientation:
            return putFixedValue(object, id, error);
        case kQvProperty_Selection:
            return store(object, id, toSelection(object, value));
        default:
            return kQvError_Undefined;
        }
    });
}

int TabbedPanelProperties::call(
    LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        if (id != kQvProperty_Find)
            return kQvError_NoSuchMethod;
        result = findTab(elementOf(object), arguments);
        return kQvOK;
    });
}

Variant TabbedPanelProperties::getViewProperty(ElementBase& element, int id)
{
    const UIWidgetSelectionInterface& tabs = element.requireWidget().getSelectionInterface();
    return id == kQvProperty_Selection ? tabs.getSelection() : Variant();
}

bool TabbedPanelProperties::setViewProperty(ElementBase& element, int id, const Variant& value)
{
    auto* tabs = element.findWidgetInterface<UIWidgetSelectionInterface>();
    if (!tabs)
        return false;
    if (id == kQvProperty_Selection && !tabs->setSelection(value.getLiveObject()))
        element.refreshPropertyFromView(id);
    return true;
}

} // namespace Quorvel
