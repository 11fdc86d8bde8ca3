#include "quorvel/UIElementProperties.h"

#include "objectmodel/ElementBase.h"

namespace Quorvel {

int UIElementProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    return guarded(id, error, [&] { value = fetch(object, id); });
}

int UIElementProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        const auto* row = getPropertyManager() ? getPropertyManager()->find(id) : nullptr;
        return row && !(row->flags & kReadWrite) ? kQvError_ReadOnly : store(object, id, value);
    });
}

void UIElementProperties::setDefaultValue(int id, Variant value)
{
    std::erase_if(mDefaultValues, [&](const auto& entry) { return entry.first == id; });
    mDefaultValues.emplace_back(id, std::move(value));
}

Variant UIElementProperties::getDefaultValue(int id) const
{
    const auto found = std::ranges::find(mDefaultValues, id, &std::pair<int, Variant>::first);
    return found != mDefaultValues.end() ? found->second : Variant();
}

Variant UIElementProperties::getViewProperty(ElementBase& element, int id)
{
    UIWidget* widget = element.getWidget();
    return widget ? readView(*widget, id) : Variant();
}

bool UIElementProperties::setViewProperty(ElementBase& element, int id, const Variant& value)
{
    UIWidget* widget = element.getWidget();
    if (widget)
        writeView(*widget, id, value);
    return widget != nullptr;
}

ElementBase& UIElementProperties::elementOf(LiveObject& object)
{
    auto* element = object.as<ElementBase>();
    if (!element)
        throw RuntimeError(kQvError_BadObject);
    return *element;
}

Variant UIElementProperties::fetch(LiveObject& object, int id) const
{
    return fetch(elementOf(object), id);
}

Variant UIElementProperties::fetch(ElementBase& element, int id) const
{
    Variant value = element.getProperty(id);
    return value.isDefined() ? std::move(value) : getDefaultValue(id);
}

int UIElementProperties::store(LiveObject& object, int id, const Variant& value)
{
    return store(elementOf(object), id, value);
}

int UIElementProperties::store(ElementBase& element, int id, const Variant& value)
{
    Variant previous;
    if (!element.setProperty(id, value, true, &previous))
        return kQvOK;

    try {
        element.setViewPropertyCurrent(id, setViewProperty(element, id, value));
    } catch (const RuntimeError&) {
        // What the widget refused must not stay pending, or it would fail every later showing.
        element.setProperty(id, previous);
        element.setViewPropertyCurrent(id, true);
        throw;
    }
    return kQvOK;
}

} // namespace Quorvel
