#include "elements/windows/WindowDisplayProperties.h"

#include "elements/windows/WindowElement.h"

namespace Quorvel {

namespace {

WindowElement* findWindow(LiveObject& object)
{
    return dynamic_cast<WindowElement*>(object.as<WindowElementBase>());
}

} // namespace

int WindowDisplayProperties::get(LiveObject& object, int id, Variant& value, Error* error)
{
    if (id != kQvProperty_Visible)
        return DisplayProperties::get(object, id, value, error);
    return guarded(id, error, [&] { value = getViewProperty(elementOf(object), id).getBool(); });
}

int WindowDisplayProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    WindowElement* window = findWindow(object);
    if (id != kQvProperty_Visible || !window)
        return DisplayProperties::put(object, id, value, error);
    if (!window->canBeShown() || value.getBool() == window->read(id).getBool())
        return kQvOK;

    Variant result;
    return window->call(value.getBool() ? kQvProperty_Show : kQvProperty_Hide, {}, result, error);
}

int WindowDisplayProperties::call(LiveObject& object, int id, const Array&, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        WindowElement* window = findWindow(object);
        if (window && id == kQvProperty_Show)
            result = window->show();
        else if (window && id == kQvProperty_Hide)
            window->hide();
        else
            return kQvError_NoSuchMethod;
        return kQvOK;
    });
}

} // namespace Quorvel
