// ElementBase: classes, type words and widget creators.

#include "elements/controls/CustomElement.h"
#include "objectmodel/ElementBase.h"
#include "objectmodel/element/ElementRegistry.h"

namespace Quorvel {

namespace {

const char* usualParentClass(const ElementBase& element)
{
    return element.getClassName() == kQvWindowClassName ? kQvNoParentClass : kQvAnyParentClass;
}

unsigned toElementFlags(unsigned attributes)
{
    using enum UIElementInterface::Attribute;
    constexpr std::pair<unsigned, unsigned> kFlagsOfAttributes[] = {
        {kQvAttribute_IsContainer, kQvElementFlag_Container | kQvElementFlag_Background},
        {kQvAttribute_CanNotify, kQvElementFlag_Control},
        {kQvAttribute_HasText, kQvElementFlag_Text},
        {kQvAttribute_HasTextSelection, kQvElementFlag_TextSelection},
        {kQvAttribute_HasNumericValue, kQvElementFlag_NumericValue},
        {kQvAttribute_HasBoolValue, kQvElementFlag_BoolValue},
        {kQvAttribute_CanAcceptFocus, kQvElementFlag_CanAcceptFocus},
    };

    unsigned flags = kQvElementFlag_Graphics;
    for (const auto& [attribute, flagsOfAttribute] : kFlagsOfAttributes) {
        if (attributes & attribute)
            flags |= flagsOfAttribute;
    }
    return flags;
}

} // namespace

void ElementBase::registerPrototype()
{
    ElementRegistry::get().addPrototype(*this);
}

void ElementBase::registerType(
    const String& type, const String& className, ZtCore::Listener* notifier, const String& parentClass)
{
    ElementRegistry::get().addType(parentClass, type, className, notifier);
}

void ElementBase::unregisterType(const String& type, const String& parentClass)
{
    ElementRegistry::get().removeType(parentClass, type);
}

int ElementBase::registerElementType(
    const String& type, const String& parentClass, ZtCore::Listener* notifier, Error* error)
{
    return guarded(error, [&] { registerType(type, getClassName(), notifier, parentClass); });
}

int ElementBase::registerElementType(const String& type, ZtCore::Listener* notifier, Error* error)
{
    return registerElementType(type, usualParentClass(*this), notifier, error);
}

int ElementBase::unregisterElementType(const String& type, Error* error)
{
    return guarded(error, [&] { unregisterType(type, usualParentClass(*this)); });
}

int ElementBase::defineCustomElement(const String& className, const String& type, unsigned attributes,
    ZtCore::Listener* notifier, Error* error)
{
    return guarded(
        error, [&] { CustomElement::defineClass(className, type, toElementFlags(attributes), notifier); });
}

bool ElementBase::isElementTypeRegistered(const String& type, const String& parentClass) const
{
    return ElementRegistry::get().findType(parentClass, type) != nullptr;
}

bool ElementBase::isValidChildType(const String& type) const
{
    return ElementRegistry::get().findChildType(getClassName(), type) != nullptr;
}

ElementBase* ElementBase::findPrototype(const String& name) const
{
    const ElementRegistry& registry = ElementRegistry::get();
    if (const std::size_t colon = name.find(":"); colon != String::npos) {
        const auto* type = registry.findType(name.substring(0, colon), name.substring(colon + 1));
        return type ? type->prototype.get() : nullptr;
    }
    const bool isClassName = name[0] >= u'A' && name[0] <= u'Z';
    return isClassName ? registry.findPrototype(name) : nullptr;
}

ElementBase* ElementBase::findChildPrototype(const String& type) const
{
    const auto* found = ElementRegistry::get().findChildType(getClassName(), type);
    return found ? found->prototype.get() : nullptr;
}

ZtCore::Listener* ElementBase::getTypeNotifier() const
{
    const ElementRegistry& registry = ElementRegistry::get();
    if (!registry.hasTypeNotifiers())
        return nullptr;

    for (const String& parentClass :
        {mParent ? mParent->getClassName() : kQvNoParentClass, String(kQvAnyParentClass)}) {
        if (const auto* type = registry.findType(parentClass, mType); type && type->notifier)
            return type->notifier;
    }
    return nullptr;
}

void ElementBase::tellTypeNotifier(int messageID)
{
    if (ZtCore::Listener* notifier = getTypeNotifier()) {
        ZtCore::DataMessage message(messageID, this);
        notifier->notify(message);
    }
}

UIWidgetCreator ElementBase::registerWidgetCreator(const String& theme, UIWidgetCreator creator)
{
    return ElementRegistry::get().replaceCreator(getClassName(), theme, creator);
}

UIWidgetCreator ElementBase::findWidgetCreator(const String& theme) const
{
    return ElementRegistry::get().findCreator(getClassName(), theme);
}

} // namespace Quorvel
