#include "objectmodel/components/BoolValueProperties.h"

#include "quorvel/UIWidget.h"

namespace Quorvel {

const PropertyTable BoolValueProperties::mPropertiesInfo = {
    {"value", kQvProperty_Value, kReadWrite, "boolean;;;false"},
};

void BoolValueProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Value, false);
}

int BoolValueProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] { return store(object, id, value.getBool()); });
}

Variant BoolValueProperties::readView(UIWidget& widget, int)
{
    return widget.getState();
}

void BoolValueProperties::writeView(UIWidget& widget, int, const Variant& value)
{
    widget.setState(value.getBool());
}

} // namespace Quorvel
