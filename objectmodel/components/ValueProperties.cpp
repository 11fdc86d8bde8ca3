#include "objectmodel/components/ValueProperties.h"

#include "objectmodel/ElementBase.h"
#include "objectmodel/support/Validators.h"
#include "ztcore/base/ScopedValue.h"

namespace Quorvel {

namespace {

bool isRangeID(int id)
{
    return id == kQvProperty_Value || id == kQvProperty_MinValue || id == kQvProperty_MaxValue;
}

double& pick(ValueAndLimits& range, int id)
{
    return id == kQvProperty_MinValue ? range.minimum
        : id == kQvProperty_MaxValue  ? range.maximum
                                      : range.value;
}

} // namespace

const PropertyTable ValueProperties::mPropertiesInfo = {
    {"value", kQvProperty_Value, kReadWrite, "number;;;0"},
    {"minvalue", kQvProperty_MinValue, kReadWrite, "number;;;0"},
    {"maxvalue", kQvProperty_MaxValue, kReadWrite, "number;;;100"},
};

void ValueProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_Value, 0);
    setDefaultValue(kQvProperty_MinValue, 0);
    setDefaultValue(kQvProperty_MaxValue, 1);
}

int ValueProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        if (!isRangeID(id))
            return kQvError_Undefined;

        const double number = toAnyNumber(value);
        ElementBase& element = elementOf(object);
        if (id == kQvProperty_Value) {
            ValueAndLimits range = fetchLimits(element);
            range.value = std::min(std::max(number, range.minimum), range.maximum);
            const ZtCore::ScopedValue<const ValueAndLimits*> storing(mRangeBeingStored, &range);
            return store(element, id, range.value);
        }

        // What the limit takes along is stored first, and shown with it: the widget is given the whole range
        // at once, and a handler that showing it runs finds the new values.
        ValueAndLimits range = fetchRange(element);
        const bool isMinimum = id == kQvProperty_MinValue;
        for (const int otherID :
            {kQvProperty_Value, isMinimum ? kQvProperty_MaxValue : kQvProperty_MinValue}) {
            if (isMinimum ? number > pick(range, otherID) : number < pick(range, otherID))
                element.setProperty(otherID, number);
        }
        return store(element, id, number);
    });
}

ValueAndLimits ValueProperties::fetchRange(ElementBase& element) const
{
    ValueAndLimits range = fetchLimits(element);
    range.value = fetch(element, kQvProperty_Value).getDouble();
    return range;
}

ValueAndLimits ValueProperties::fetchLimits(ElementBase& element) const
{
    return {0, fetch(element, kQvProperty_MinValue).getDouble(),
        fetch(element, kQvProperty_MaxValue).getDouble()};
}

Variant ValueProperties::readView(UIWidget& widget, int id)
{
    ValueAndLimits range = widget.getValueAndLimits();
    return pick(range, id);
}

void ValueProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    const ValueAndLimits* stored = std::exchange(mRangeBeingStored, nullptr);
    ValueAndLimits range = stored ? *stored : fetchRange(widget.getElement());
    pick(range, id) = value.getDouble();
    widget.setValueAndLimits(range);
}

} // namespace Quorvel
