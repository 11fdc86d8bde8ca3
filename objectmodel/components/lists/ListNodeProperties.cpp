#include "objectmodel/components/lists/ListNodeProperties.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Texts.h"
#include "objectmodel/support/Validators.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

#include <algorithm>

namespace Quorvel {

namespace {

Ref<ElementBase> addItem(ElementBase& list, const Array& arguments)
{
    enum Argument { kType, kText, kIndex, kProperties };

    if (!list.hasFlag(kQvElementFlag_List))
        throw RuntimeError(kQvError_General, ": Can only add() to a list element");
    if (arguments.isEmpty())
        throw RuntimeError(kQvError_ListItemTypeRequired);
    const auto [type, resource] = splitTypeSpec(arguments[kType].toString());
    if (!list.isValidChildType(type))
        throw RuntimeError(kQvError_BadElementType, type);
    if (!resource.isEmpty() || arguments[kIndex].isUndefined())
        return list.addChild(type, resource.isEmpty() ? arguments.from(kText) : Array(), resource);

    const int index = arguments[kIndex].getInteger();
    if (index < 0)
        throw RuntimeError(kQvError_OutOfRange, arguments[kIndex]);
    return list.addChild(type, {arguments[kText], index, arguments[kProperties]}, {}, {}, index);
}

Ref<ElementBase> findItem(ElementBase& list, const String& text)
{
    const Variant wanted = text;
    const auto& items = list.getChildren();
    const auto found = std::ranges::find(
        items, wanted, [](const Ref<ElementBase>& item) { return item->read(kQvProperty_Text); });
    return found != items.end() ? *found : nullptr;
}

void removeAllItems(ElementBase& list);

/// Whether deselecting the item would change nothing, which is most often so when a long list is emptied:
/// it has a widget and no value of its own, and its list's widget has nothing selected.
bool isPlainlyUnselected(const ElementBase& item, const UIWidgetListInterface* view)
{
    return view && !view->mayHaveSelection() && item.hasWidget()
        && !item.hasPropertyValue(kQvProperty_Selected);
}

void removeItem(ElementBase& list, ElementBase& item)
{
    auto* view = list.findWidgetInterface<UIWidgetListInterface>();
    if (!isPlainlyUnselected(item, view))
        item.put(kQvProperty_Selected, false);
    removeAllItems(item);

    view = list.findWidgetInterface<UIWidgetListInterface>();
    if (UIWidget* itemWidget = item.getWidget(); view && itemWidget)
        view->removeItem(*itemWidget, true);
    // Each step so far can change the selection, and a handler of that may have removed the item already.
    if (item.getParent() == &list)
        list.removeChild(item);
}

void removeAllItems(ElementBase& list)
{
    const ElementBase::Children children = list.getChildren();
    const ElementBase::Elements items(children.begin(), children.end());
    for (auto item = items.rbegin(); item != items.rend(); ++item)
        removeItem(list, **item);
}

const Variant& getTarget(const Array& arguments)
{
    if (arguments.isEmpty())
        throw RuntimeError(kQvError_MissingArgument, arguments);
    return arguments[0];
}

} // namespace

const PropertyTable ListNodeProperties::mPropertiesInfo = {
    {"add", kQvProperty_Add, kMethod, "ListItem,type:string,text:string"},
    {"find", kQvProperty_Find, kMethod, "ListItem,text:string"},
    {"items", kQvProperty_Items, kReadOnly, "object;;;;true"},
    {"remove", kQvProperty_Remove, kMethod, "undefined,index:number"},
    {"removeAll", kQvProperty_RemoveAll, kMethod, "undefined"},
};

int ListNodeProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    return UIElementProperties::get(
        object, id == kQvProperty_Items ? kQvProperty_Children : id, value, error);
}

int ListNodeProperties::call(
    LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        const Ref<ElementBase> list = &elementOf(object);
        switch (id) {
        case kQvProperty_Add:
            result = addItem(*list, arguments);
            return kQvOK;
        case kQvProperty_Find:
            result = findItem(*list, getTarget(arguments).toString());
            return kQvOK;
        case kQvProperty_Remove:
            if (const Ref<ElementBase> item = resolveItem(*list, getTarget(arguments)))
                removeItem(*list, *item);
            return kQvOK;
        case kQvProperty_RemoveAll:
            removeAllItems(*list);
            return kQvOK;
        default:
            return kQvError_NoSuchMethod;
        }
    });
}

Ref<ElementBase> ListNodeProperties::resolveItem(ElementBase& list, const Variant& target)
{
    const auto& items = list.getChildren();
    if (target.isNumber())
        return items[toIntegerInRange(target, 0, static_cast<int>(items.size()) - 1)];
    if (!target.isObject())
        return findItem(list, target.toString());

    ElementBase* item = target.as<ElementBase>();
    if (!item || !list.indexOfChild(*item))
        throw RuntimeError(kQvError_BadArgument, target);
    return item;
}

} // namespace Quorvel
