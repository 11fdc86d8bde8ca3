#pragma once

#include "quorvel/InterfaceIDs.h"
#include "quorvel/Types.h"
#include "ztcore/values/HashTable.h"

#include <vector>

namespace Quorvel {

/// What a host can ask of any element: `object.as<UIElementInterface>()`. Types and creators are registered
/// for the element's class, so they are usually registered through the class's prototype.
class QUORVEL_API UIElementInterface {
public:
    /// Sent to a type's notifier as a DataMessage whose data is the `ElementBase`.
    static constexpr int kQvMsgCreateElement = ZtCore::fourCC("QvCE");
    static constexpr int kQvMsgDestroyElement = ZtCore::fourCC("QvDE");

    /// What the elements of a custom class can do.
    enum Attribute : unsigned {
        kQvAttribute_IsContainer = 0x1,
        kQvAttribute_CanNotify = 0x2,
        kQvAttribute_HasText = 0x4,
        kQvAttribute_HasTextSelection = 0x8,
        kQvAttribute_HasNumericValue = 0x10,
        kQvAttribute_HasBoolValue = 0x20,
        kQvAttribute_CanAcceptFocus = 0x40,
    };

    static constexpr int getInterfaceID() { return kQvInterface_ElementInterface; }

    virtual ~UIElementInterface() = default;

    virtual ElementBase& getElement() = 0;
    virtual const ZtCore::HashTable<Variant>& getCreationProperties() const = 0;
    /// Only "style" and "theme" can be set.
    virtual int setCreationProperty(const String& name, const Variant& value) = 0;

    /// Notifiers may be null and are not owned.
    virtual int defineCustomElement(const String& className, const String& type, unsigned attributes,
        ZtCore::Listener* notifier, Error* error) = 0;
    virtual int registerElementType(
        const String& type, const String& parentClass, ZtCore::Listener* notifier, Error* error) = 0;
    /// For any container; a window type when this element is a window.
    virtual int registerElementType(const String& type, ZtCore::Listener* notifier, Error* error) = 0;
    virtual int unregisterElementType(const String& type, Error* error) = 0;
    virtual bool isElementTypeRegistered(const String& type, const String& parentClass) const = 0;
    /// `name` is a class name, or "ParentClass:type" in any letter case.
    virtual ElementBase* findPrototype(const String& name) const = 0;
    /// Returns the creator that it replaces. The empty theme is the default.
    virtual UIWidgetCreator registerWidgetCreator(const String& theme, UIWidgetCreator creator) = 0;
    virtual UIWidgetCreator findWidgetCreator(const String& theme) const = 0;

    /// These add to the ids given earlier; an empty list lifts the rule.
    virtual void setReadOnlyProperties(const std::vector<int>& ids) = 0;
    virtual void setHiddenProperties(const std::vector<int>& ids) = 0;
    /// These properties are always read from the widget.
    virtual void setVolatileProperties(const std::vector<int>& ids) = 0;

    /// These write past the read-only and hidden rules.
    virtual int putProperty(int id, const Variant& value) = 0;
    virtual int setLocation(int x, int y) = 0;
    virtual int setSize(int width, int height) = 0;

    virtual int enableFocusWrap() = 0;
    virtual int activateWindow(bool active) = 0;
};

} // namespace Quorvel
