#include "objectmodel/components/DisplayProperties.h"

#include "objectmodel/ElementBase.h"

namespace Quorvel {

const PropertyTable DisplayProperties::mPropertiesInfo = {
    {"graphics", kQvProperty_Graphics, kReadOnly, "object"},
    {"visible", kQvProperty_Visible, kReadWrite, "boolean;;;true"},
    {"show", kQvProperty_Show, kMethod, "any"},
    {"hide", kQvProperty_Hide, kMethod, "undefined"},
};

void DisplayProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Visible, true);
}

int DisplayProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error,
        [&] { return id == kQvProperty_Visible ? store(object, id, value.getBool()) : kQvError_Undefined; });
}

int DisplayProperties::call(LiveObject& object, int id, const Array&, Variant& result, Error* error)
{
    return guarded(id, error, [&] {
        if (id != kQvProperty_Show && id != kQvProperty_Hide)
            return kQvError_NoSuchMethod;

        const bool visible = id == kQvProperty_Show;
        result = visible ? Variant(0) : Variant();
        ElementBase& element = elementOf(object);
        if (!element.hasWidget())
            return store(object, kQvProperty_Visible, visible);
        element.getWidget()->show(visible);
        element.setProperty(kQvProperty_Visible, visible);
        return kQvOK;
    });
}

Variant DisplayProperties::readView(UIWidget& widget, int id)
{
    return id == kQvProperty_Visible ? widget.getVisible() : Variant();
}

void DisplayProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    // Through the element, since containers and tabs have more to do than their widgets.
    if (id == kQvProperty_Visible)
        callElementMethod(widget.getElement(), value.getBool() ? kQvProperty_Show : kQvProperty_Hide);
}

} // namespace Quorvel
