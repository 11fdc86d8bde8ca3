/*
 * Gives a picture button its components in up to two rounds. The constructor attaches the common
 * set, and processCreationProperties() attaches it again with a boolean value once `toggle` is
 * known.
 */
#include "elements/controls/IconButtonElement.h"

#include "objectmodel/components/BoolValueProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ImageProperties.h"
#include "objectmodel/components/TitleProperties.h"

namespace Quorvel {

namespace {

/// The title and the picture keep clear of the button's frame.
class IconButtonTitleProperties : public TitleProperties {
public:
    void initialize(ElementBase&) override
    {
        constexpr int kMargin = 6;
        setupTitleLayout({.margins = {kMargin, kMargin, kMargin, kMargin}});
    }
};

} // namespace

// Extra components come after the common ones; the constructor passes none.
template <class... Extra>
void IconButtonElement::attachComponentsWith()
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        ImageProperties, IconButtonTitleProperties, Extra...>();
}

IconButtonElement::IconButtonElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponentsWith<>();
}

void IconButtonElement::processCreationProperties()
{
    ElementBase::processCreationProperties();
    // Once set, mToggle stays set, so a second run attaches nothing, and a later false does not
    // undo the toggle.
    if (mToggle || !getCreationProperty("toggle").getBool())
        return;
    mToggle = true;
    attachComponentsWith<BoolValueProperties>();
}

} // namespace Quorvel
