#include "elements/player/LumexPlayerElement.h"

#include "elements/player/LumexPlayerProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ControlProperties.h"
#include "objectmodel/components/TitleProperties.h"

namespace Quorvel {

LumexPlayerElement::LumexPlayerElement(ElementBase* parent, const String& type)
    : ElementOf(parent, type)
{
    attachComponents<ComponentProperties, GeometryProperties, DisplayProperties, ControlProperties,
        LumexPlayerProperties, TitleProperties>();
}

void LumexPlayerElement::applyCreationArguments(const Array& arguments)
{
    enum Argument { kMovie, kProperties };
    mMovie = arguments[kMovie];
    putCreationProperties(kProperties, arguments);
}

int LumexPlayerElement::createWidgets(Error* error)
{
    const int code = ElementBase::createWidgets(error);
    if (code != kQvOK || mMovie.isUndefined())
        return code;
    Variant result;
    return call(kQvProperty_loadMovie, {std::exchange(mMovie, {})}, result, error);
}

void LumexPlayerElement::visitReferences(ZtCore::ReferenceVisitor& visitor)
{
    ElementBase::visitReferences(visitor);
    visitor.holds(mMovie);
}

void LumexPlayerElement::clearReferences()
{
    mMovie = {};
    ElementBase::clearReferences();
}

} // namespace Quorvel
