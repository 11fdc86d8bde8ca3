/*
 * Builds elements whose properties depend on flags and not on a C++ class of their own. Both ways
 * of registering make a prototype, from which newInstance() passes on the class name and the
 * flags. The constructor leads to rebuildComponents(), which in the built-in class first derives
 * the flags from the type, then attaches components by what the flags ask for. A later change of
 * type repeats this for the built-in class alone.
 */
#include "elements/controls/CustomElement.h"

#include "elements/controls/LabelledElement.h"
#include "elements/controls/RangeElement.h"
#include "objectmodel/components/BoolValueProperties.h"
#include "objectmodel/components/CommonComponents.h"
#include "objectmodel/components/ContainerProperties.h"
#include "objectmodel/components/ImageProperties.h"
#include "objectmodel/components/TextProperties.h"
#include "objectmodel/components/TextSelectProperties.h"
#include "objectmodel/components/ValueProperties.h"

namespace Quorvel {

namespace {

constexpr unsigned kCustomFlags = kQvElementFlag_Control | kQvElementFlag_Graphics;

struct BuiltInType {
    const char* word;
    unsigned flags;
};

constexpr BuiltInType kBuiltInTypes[]{
    {kCustomBoundedValueElement, kRangeControlFlags | kQvElementFlag_TitleText | kQvElementFlag_Background},
    {kCustomButtonElement,
        kButtonFlags | kQvElementFlag_BoolValue | kQvElementFlag_Image | kQvElementFlag_Background},
    {kCustomViewElement, kQvElementFlag_Image | kQvElementFlag_Background},
};

// A type that is not in the table gets just the common flags, which bring ControlProperties but no
// text, image or value.
unsigned flagsOfType(const String& type)
{
    for (const BuiltInType& builtIn : kBuiltInTypes) {
        if (type == builtIn.word)
            return kCustomFlags | builtIn.flags;
    }
    return kCustomFlags;
}

} // namespace

void CustomElement::registerClass(UIWidgetCreator creator)
{
    const auto prototype =
        makeRef<CustomElement>(nullptr, kQvCustomClassName, kBuiltInTypes[0].word, kCustomFlags);
    prototype->registerWidgetCreator({}, creator);
    prototype->registerPrototype();
    for (const BuiltInType& type : kBuiltInTypes)
        registerType(type.word, kQvCustomClassName);
}

void CustomElement::defineClass(
    const String& className, const String& type, unsigned flags, ZtCore::Listener* notifier)
{
    // If registering the prototype throws, the type is not registered either.
    makeRef<CustomElement>(nullptr, className, type, flags)->registerPrototype();
    registerType(type, className, notifier);
}

CustomElement::CustomElement(ElementBase* parent, const String& className, const String& type, unsigned flags)
    : ElementBase(className, type, flags, parent)
{
    rebuildComponents(type);
}

Ref<ElementBase> CustomElement::newInstance(ElementBase* parent, const String& type)
{
    // The flags passed here count for a host's class; in the built-in class the constructor
    // replaces them with those of the type.
    return makeRef<CustomElement>(parent, getClassName(), type, getElementFlags());
}

void CustomElement::applyCreationArguments(const Array& arguments)
{
    enum Argument { kProperties };
    putCreationProperties(kProperties, arguments);
}

void CustomElement::typeChanged(const String& type)
{
    // In a host's class the flags do not depend on the type, so its components can stay.
    if (isBuiltIn())
        rebuildComponents(type);
}

template <class Component>
void CustomElement::attachIf(bool wanted)
{
    if (wanted)
        attachOwnComponent(makeRef<Component>());
}

void CustomElement::rebuildComponents(const String& type)
{
    // Has to come before the hasFlag() calls below, which choose the components by these flags.
    if (isBuiltIn())
        setElementFlags(flagsOfType(type));

    if (hasFlag(kQvElementFlag_Container))
        attachComponents<ComponentProperties, ContainerProperties, GeometryProperties, DisplayProperties>();
    else
        attachComponents<ComponentProperties, GeometryProperties, DisplayProperties>();

    // A number wins over a boolean: with flags for both, ValueProperties is attached and
    // BoolValueProperties is not.
    const bool hasNumber = hasFlag(kQvElementFlag_IntegerValue) || hasFlag(kQvElementFlag_NumericValue);
    attachIf<ControlProperties>(hasFlag(kQvElementFlag_Control));
    attachIf<TextProperties>(hasFlag(kQvElementFlag_Text));
    attachIf<TextSelectProperties>(hasFlag(kQvElementFlag_TextSelection));
    attachIf<ImageProperties>(hasFlag(kQvElementFlag_Image));
    attachIf<ValueProperties>(hasNumber);
    attachIf<BoolValueProperties>(!hasNumber && hasFlag(kQvElementFlag_BoolValue));
}

} // namespace Quorvel
