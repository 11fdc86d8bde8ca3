#include "elements/controls/RangeElement.h"

namespace Quorvel {

void RangeElement::applyCreationArguments(const Array& arguments)
{
    enum Argument { kValue, kMinimum, kMaximum, kProperties };
    putRange(arguments[kValue], arguments[kMinimum], arguments[kMaximum]);
    putCreationProperties(kProperties, arguments);
}

void RangeElement::putRange(const Variant& value, const Variant& minimum, const Variant& maximum)
{
    constexpr int kDefaultMaximum = 100;

    // The limits come first, so that the value is held to them.
    put(kQvProperty_MinValue, minimum.isDefined() ? minimum : 0);
    put(kQvProperty_MaxValue, maximum.isDefined() ? maximum : kDefaultMaximum);
    put(kQvProperty_Value, value.isDefined() ? value : 0);
}

} // namespace Quorvel
