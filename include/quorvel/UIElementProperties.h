#pragma once

#include "quorvel/InterfaceIDs.h"
#include "quorvel/PropertyIDs.h"
#include "quorvel/RuntimeError.h"

#include <vector>

namespace Quorvel {

using ZtCore::kAlias;
using ZtCore::kMethod;
using ZtCore::kReadOnly;
using ZtCore::kReadWrite;
using ZtCore::PropertyTable;
using ZtCore::WithProperties;

/// Base of the components that give elements their properties and methods. A component serves all elements of
/// a class and holds only defaults: values live in the element, and the component moves them to and from the
/// widget.
class QUORVEL_API UIElementProperties : public ZtCore::LiveComponent {
public:
    static constexpr int getInterfaceID() { return kQvInterface_ElementProperties; }

    void* getAs(int interfaceID) override
    {
        return interfaceID == getInterfaceID() ? this : LiveComponent::getAs(interfaceID);
    }

    /// Gives the element's value, or the default.
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    /// Stores the value as it is, unless its row is read-only.
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;

    /// Sets the defaults. Runs once, with the first element that carries the component.
    virtual void initialize(ElementBase&) {}
    /// Runs for every element that gets the component.
    virtual void attachedTo(ElementBase&) {}
    void setDefaultValue(int id, Variant value);

    /// What the element's widget shows for the id; undefined without a widget.
    virtual Variant getViewProperty(ElementBase& element, int id);
    /// Hands the value to the element's widget. False leaves it pending until there is a widget to take it.
    virtual bool setViewProperty(ElementBase& element, int id, const Variant& value);

protected:
    /// The two above, for an element that has a widget; most components need nothing else.
    virtual Variant readView(UIWidget&, int /*id*/) { return {}; }
    virtual void writeView(UIWidget&, int /*id*/, const Variant&) {}

    template <class Body>
    int guarded(int id, Error* error, Body&& body)
    {
        return Quorvel::guarded(*this, id, error, body);
    }

    /// Throws kQvError_BadObject for an object that is no element.
    static ElementBase& elementOf(LiveObject& object);
    Variant getDefaultValue(int id) const;
    /// The element's value, or the default.
    Variant fetch(LiveObject& object, int id) const;
    Variant fetch(ElementBase& element, int id) const;
    /// Stores the value and, when that changed it, shows it. Returns kQvOK; a widget that refuses throws.
    int store(LiveObject& object, int id, const Variant& value);
    int store(ElementBase& element, int id, const Variant& value);

private:
    std::vector<std::pair<int, Variant>> mDefaultValues;
};

} // namespace Quorvel
