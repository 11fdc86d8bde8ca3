#include "objectmodel/components/lists/ListItemProperties.h"

#include "elements/lists/ListBoxElement.h"
#include "elements/lists/ListItemElement.h"
#include "quorvel/interfaces/UIWidgetListItemInterface.h"

namespace Quorvel {

namespace {

UIWidgetListItemInterface* findView(ElementBase& item)
{
    return item.findWidgetInterface<UIWidgetListItemInterface>();
}

ListItemElement& itemOf(LiveObject& object)
{
    auto* item = object.as<ListItemElement>();
    if (!item)
        throw RuntimeError(kQvError_Undefined);
    return *item;
}

Variant getIndex(ElementBase& item)
{
    const ElementBase* parent = item.getParent();
    const auto index = parent ? parent->indexOfChild(item) : std::nullopt;
    return index ? Variant(*index) : Variant();
}

void setSelected(ListItemElement& item, UIWidgetListItemInterface& view, bool selected)
{
    if (item.hasPropertyValue(kQvProperty_Selected))
        item.setProperty(kQvProperty_Selected, {});

    const Ref<ElementBase> list = item.findList();
    if (!list || item.isSeparator() || view.getSelected() == selected)
        return;

    const auto* listBox = list->as<ListBoxElement>();
    if (selected || !listBox || !listBox->isMultiSelect()) {
        list->put(kQvProperty_Selection, selected ? &item : nullptr);
    } else {
        view.setSelected(false);
        list->requireWidget().doNotify(kQvEventOnChange);
    }
}

} // namespace

const PropertyTable ListItemProperties::mPropertiesInfo = {
    {"checked", kQvProperty_Checked, kReadWrite, "boolean"},
    {"expanded", kQvProperty_Expanded, kReadWrite, "boolean;;;false"},
    {"index", kQvProperty_Index, kReadOnly, "number"},
    {"selected", kQvProperty_Selected, kReadWrite, "boolean"},
    {"toString", kQvProperty_ToString, kMethod, "string"},
    {"valueOf", kQvProperty_ValueOf, kMethod, "number"},
    {"subItems", kQvProperty_SubItems, kReadOnly, "Array"},
};

void ListItemProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Expanded, false);
    setDefaultValue(kQvProperty_Selected, false);
}

int ListItemProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        ListItemElement& item = itemOf(object);
        if (id == kQvProperty_Index)
            value = getIndex(item);
        else if (id == kQvProperty_SubItems)
            value = item.getSubItems();
        else if (id == kQvProperty_Selected && findView(item))
            value = getViewProperty(item, id);
        else
            value = fetch(item, id);
    });
}

int ListItemProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        if (id == kQvProperty_Selected && setViewProperty(itemOf(object), id, value))
            return kQvOK;
        return UIElementProperties::put(object, id, value, error);
    });
}

int ListItemProperties::call(LiveObject& object, int id, const Array&, Variant& result, Error* error)
{
    switch (id) {
    case kQvProperty_ToString:
        return object.get(kQvProperty_Text, result, error);
    case kQvProperty_ValueOf:
        return object.get(kQvProperty_Index, result, error);
    default:
        return setError(kQvError_NoSuchMethod, id, error);
    }
}

Variant ListItemProperties::getViewProperty(ElementBase& item, int id)
{
    const auto* view = findView(item);
    if (view && id == kQvProperty_Checked)
        return view->getChecked();
    if (view && id == kQvProperty_Expanded)
        return view->getExpanded();
    if (view && id == kQvProperty_Selected)
        return view->getSelected();
    return {};
}

bool ListItemProperties::setViewProperty(ElementBase& item, int id, const Variant& value)
{
    auto* view = findView(item);
    if (view && id == kQvProperty_Checked)
        view->setChecked(value.getBool());
    else if (view && id == kQvProperty_Expanded)
        view->setExpanded(value.getBool());
    else if (view && id == kQvProperty_Selected)
        setSelected(itemOf(item), *view, value.getBool());
    return view != nullptr;
}

} // namespace Quorvel
