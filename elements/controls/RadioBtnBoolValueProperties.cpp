/*
 * Keeps a radio group exclusive by storing false in the other members before the button takes its
 * own value; storing false leaves the others alone.
 */
#include "elements/controls/RadioBtnBoolValueProperties.h"

#include "objectmodel/ElementBase.h"

namespace Quorvel {

int RadioBtnBoolValueProperties::put(LiveObject& object, int id, const Variant& value, Error* error)
{
    return guarded(id, error, [&] {
        if (value.getBool()) {
            for (const Ref<ElementBase>& member : elementOf(object).getRadioGroup()) {
                if (member != &object)
                    store(*member, id, false);
            }
        }
        return BoolValueProperties::put(object, id, value, error);
    });
}

} // namespace Quorvel
