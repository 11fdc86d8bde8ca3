#pragma once

#include "objectmodel/ElementBase.h"

#include <initializer_list>

namespace Quorvel {

/// What tells one element class from another.
struct ElementClass {
    const char* name;
    int interfaceID;
    unsigned flags;
    const char* defaultEvent = kQvEventNone;
};

/// A word that `add` accepts, and the class of the parents that accept it.
struct ElementType {
    const char* word;
    const char* parentClass = kQvAnyParentClass;
};

/// What every element class does alike. `Class` derives from it, describes itself in the constants `kClass`
/// and `kTypes`, and has a constructor that takes the parent and the type word and attaches its components.
template <class Class, class Base = ElementBase>
class ElementOf : public Base {
public:
    static constexpr int getInterfaceID() { return Class::kClass.interfaceID; }

    /// Makes the class's prototype and registers it with its types and the creator of its widgets.
    static void registerClass(UIWidgetCreator creator)
    {
        const auto prototype = makeRef<Class>(nullptr, Class::kTypes[0].word);
        prototype->registerWidgetCreator({}, creator);
        prototype->registerPrototype();
        for (const ElementType& type : Class::kTypes)
            ElementBase::registerType(type.word, Class::kClass.name, nullptr, type.parentClass);
    }

    void* getAs(int interfaceID) override
    {
        // The element itself is asked for on every access to a property, and no class answers otherwise.
        if (interfaceID == kQvInterface_ElementBase)
            return static_cast<ElementBase*>(this);
        return interfaceID == getInterfaceID() ? static_cast<Class*>(this) : Base::getAs(interfaceID);
    }

    Ref<ElementBase> newInstance(ElementBase* parent, const String& type) override
    {
        return makeRef<Class>(parent, type);
    }

    const char* getDefaultEventName() const override { return Class::kClass.defaultEvent; }

protected:
    ElementOf(ElementBase* parent, const String& type)
        : Base(getSharedClassName(), type, Class::kClass.flags, parent)
    {
    }

private:
    static const String& getSharedClassName()
    {
        static const String name = Class::kClass.name;
        return name;
    }
};

} // namespace Quorvel
