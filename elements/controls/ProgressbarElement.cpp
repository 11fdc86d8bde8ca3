/*
 * Sets up a progress bar, whose components include its own kind of value properties.
 */
#include "elements/controls/ProgressbarElement.h"

#include "elements/controls/ProgressbarValueProperties.h"
#include "objectmodel/components/CommonComponents.h"

namespace Quorvel {

ProgressbarElement::ProgressbarElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties,
        ProgressbarValueProperties>();
}

void ProgressbarElement::applyCreationArguments(const Array& arguments)
{
    enum Argument { kValue, kMaximum, kProperties };
    // The minimum is fixed here: the arguments 30 and undefined give the value 30 in the range 0
    // to 100.
    putRange(arguments[kValue], 0, arguments[kMaximum]);
    putCreationProperties(kProperties, arguments);
}

} // namespace Quorvel
