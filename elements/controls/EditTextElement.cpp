/*
 * Sets up a text field and turns its creation properties into flags. Text and properties may
 * arrive as arguments or separately, so the element tracks whether the properties are known, and
 * holdsSecret() answers true until they are or a widget exists.
 */
#include "elements/controls/EditTextElement.h"

#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/TextProperties.h"
#include "objectmodel/components/TextSelectProperties.h"

namespace Quorvel {

EditTextElement::EditTextElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, ControlProperties, GeometryProperties, DisplayProperties,
        TextProperties, TextSelectProperties>();
    setVolatileProperties({kQvProperty_TextSelection});
}

void EditTextElement::applyCreationArguments(const Array& arguments)
{
    enum Argument { kText, kProperties };

    // No resource text follows arguments. The properties come first, since they say whether the text may be
    // logged.
    putCreationProperties(kProperties, arguments);
    // An empty list leaves this false, so the text still counts as secret until
    // processCreationProperties() has run.
    mCreationPropertiesKnown = !arguments.isEmpty();
    putCreationArgument(kQvProperty_Text, kText, arguments);
}

void EditTextElement::processCreationProperties()
{
    ElementBase::processCreationProperties();
    flagIfTrue("borderless", kBorderless);
    flagIfTrue("enterKeySignalsOnChange", kEnterKeySignalsOnChange);
    // Without `multiline`, `wantReturn` is not even looked at, so kWantReturn implies kMultiline.
    if (flagIfTrue("multiline", kMultiline))
        flagIfTrue("wantReturn", kWantReturn);
    flagIfTrue("noecho", kNoEcho);
    flagIfTrue("readonly", kReadOnlyText);
    flagIfTrue("scrolling", kScrolling);
    mCreationPropertiesKnown = true;
}

bool EditTextElement::holdsSecret() const
{
    return (getCreationFlags() & kNoEcho) || !(mCreationPropertiesKnown || hasWidget());
}

} // namespace Quorvel
