#include "objectmodel/components/lists/ListBaseProperties.h"

#include "elements/lists/ListItemElement.h"
#include "objectmodel/support/Units.h"
#include "objectmodel/support/Validators.h"
#include "objectmodel/values/Dimension.h"
#include "quorvel/Factory.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

namespace {

using Selection = UIWidgetListInterface::Selection;

Size computeItemSize(ElementBase& list)
{
    if (!list.hasWidget() || !list.hasChildren())
        return toLogicalUnits(Factory::getCurrent().getFrameworkInfo().getDefaultItemSize(list));

    Size largest;
    for (const Ref<ElementBase>& item : list.getChildren()) {
        const Size size = item->getPreferredSize();
        largest = {std::max(largest.width, size.width), std::max(largest.height, size.height)};
    }
    return largest;
}

/// Leaves out the items that were removed after the value was stored.
Selection toSelection(const Variant& value)
{
    const Array* entries = value.getArray();
    Selection selection{.items = {}, .multiple = entries != nullptr};
    for (const Variant& entry : entries ? *entries : Array{value}) {
        if (LiveObject* item = entry.getLiveObject(); item && item->isValid())
            selection.items.push_back(item);
    }
    return selection;
}

Variant toValue(const Selection& selection)
{
    if (selection.items.empty())
        return nullptr;
    if (!selection.multiple)
        return selection.items.front();

    Array entries;
    entries.reserve(selection.items.size());
    for (const Ref<LiveObject>& item : selection.items)
        entries.append(item);
    return entries;
}

} // namespace

const PropertyTable ListBaseProperties::mPropertiesInfo = {
    {"itemSize", kQvProperty_ItemSize, kReadWrite, "Dimension"},
    {"selection", kQvProperty_Selection, kReadWrite, "ListItem"},
};

void ListBaseProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Selection, nullptr);
}

int ListBaseProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        ElementBase& list = elementOf(object);
        value = id == kQvProperty_ItemSize ? fetchItemSize(list) : toValue(toSelection(fetch(list, id)));
    });
}

int ListBaseProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        ElementBase& list = elementOf(object);
        return id == kQvProperty_ItemSize ? putItemSize(list, value) : putSelection(list, value);
    });
}

Variant ListBaseProperties::getViewProperty(ElementBase& list, int id)
{
    const auto* view = list.findWidgetInterface<UIWidgetListInterface>();
    if (!view)
        return {};
    if (id == kQvProperty_ItemSize)
        return makeRef<Dimension>(toLogicalUnits(view->getItemSize()));
    return toValue(view->getSelectedItems());
}

bool ListBaseProperties::setViewProperty(ElementBase& list, int id, const Variant& value)
{
    auto* view = list.findWidgetInterface<UIWidgetListInterface>();
    if (!view)
        return false;

    if (id == kQvProperty_ItemSize) {
        if (const auto* size = value.as<Dimension>())
            view->setItemSize(toDeviceUnits(size->getSize()));
    } else if (!view->setSelectedItems(toSelection(value).items)) {
        list.refreshPropertyFromView(id);
    } else if (UIWidget* widget = list.getWidget()) {
        widget->doNotify(kQvEventOnChange);
    }
    return true;
}

Ref<ListItemElement> ListBaseProperties::resolveSelectionTarget(
    ElementBase& list, const Variant& target) const
{
    Ref<ListItemElement> item = target.as<ListItemElement>();
    if (!target.isObject()) {
        if (const auto index = toIndex(target, list.getChildren().size()))
            item = list.getChildren()[*index]->as<ListItemElement>();
    } else if (!item || item->findList() != &list) {
        throw RuntimeError(kQvError_BadSelectionTarget, target.toString());
    }
    return item && item->isEnabled() ? item : nullptr;
}

Variant ListBaseProperties::fetchItemSize(ElementBase& list) const
{
    Ref<Dimension> size = fetch(list, kQvProperty_ItemSize).as<Dimension>();
    if (!size)
        size = makeRef<Dimension>(computeItemSize(list));
    size->setAutostore(list, kQvProperty_ItemSize);
    return size;
}

int ListBaseProperties::putItemSize(ElementBase& list, const Variant& value)
{
    const auto size = makeRef<Dimension>(value);
    // The stored object comes back when a script has changed it in place, and would compare equal to its
    // copy.
    if (const auto* stored = fetch(list, kQvProperty_ItemSize).as<Dimension>();
        stored && stored == value.as<Dimension>())
        size->setObjectID(stored->getObjectID() + 1);
    return store(list, kQvProperty_ItemSize, size);
}

int ListBaseProperties::putSelection(ElementBase& list, const Variant& value)
{
    if (value.isNull())
        return store(list, kQvProperty_Selection, value);

    const std::optional<Array> targets = newArrayFromVariant(value);
    Array items;
    for (const Variant& target : targets.value_or(Array{value})) {
        if (const Ref<ListItemElement> item = resolveSelectionTarget(list, target))
            items.append(item);
    }
    if (targets)
        return store(list, kQvProperty_Selection, std::move(items));
    return items.isEmpty() ? kQvOK : store(list, kQvProperty_Selection, items[0]);
}

} // namespace Quorvel
