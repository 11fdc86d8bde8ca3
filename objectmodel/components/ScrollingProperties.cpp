#include "objectmodel/components/ScrollingProperties.h"

#include "objectmodel/support/Validators.h"
#include "quorvel/UIWidget.h"

namespace Quorvel {

const PropertyTable ScrollingProperties::mPropertiesInfo = {
    {"stepdelta", kQvProperty_StepDelta, kReadWrite, "number;0;;1"},
    {"jumpdelta", kQvProperty_JumpDelta, kReadWrite, "number;0"},
};

void ScrollingProperties::initialize(ElementBase&)
{
    setDefaultValue(kQvProperty_StepDelta, 1);
    setDefaultValue(kQvProperty_JumpDelta, 1);
}

int ScrollingProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        if (id != kQvProperty_StepDelta && id != kQvProperty_JumpDelta)
            return kQvError_Undefined;
        validateType(value, Variant::Type::Number);
        return store(object, id, toAnyNumber(value));
    });
}

Variant ScrollingProperties::readView(UIWidget& widget, int id)
{
    const ScrollDeltas deltas = widget.getScrollDeltas();
    return id == kQvProperty_StepDelta ? deltas.step : deltas.jump;
}

void ScrollingProperties::writeView(UIWidget& widget, int id, const Variant& value)
{
    ScrollDeltas deltas = widget.getScrollDeltas();
    (id == kQvProperty_StepDelta ? deltas.step : deltas.jump) = value.getDouble();
    widget.setScrollDeltas(deltas);
}

} // namespace Quorvel
