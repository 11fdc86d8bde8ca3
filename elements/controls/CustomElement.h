#pragma once

#include "objectmodel/ElementBase.h"

namespace Quorvel {

/// An element that a script or the host draws. Its flags decide which properties it has: in the class
/// "Custom" they follow the type, in a class that the host defines they are fixed.
class CustomElement : public ElementBase {
public:
    /// Registers the class "Custom" with its three types.
    static void registerClass(UIWidgetCreator creator);
    /// Registers a class of the host's with its one type; throws. The host gives the prototype its creator.
    static void defineClass(
        const String& className, const String& type, unsigned flags, ZtCore::Listener* notifier);

    CustomElement(ElementBase* parent, const String& className, const String& type, unsigned flags);

    Ref<ElementBase> newInstance(ElementBase* parent, const String& type) override;
    void applyCreationArguments(const Array& arguments) override;
    void typeChanged(const String& type) override;

private:
    bool isBuiltIn() const { return getClassName() == kQvCustomClassName; }
    void rebuildComponents(const String& type);
    template <class Component>
    void attachIf(bool wanted);
};

} // namespace Quorvel
