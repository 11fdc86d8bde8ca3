#pragma once

#include "objectmodel/events/HandlerTable.h"

namespace ZtObjects {

/// Gives an object `addEventListener`, `removeEventListener` and `dispatchEvent`. A subclass says where the
/// object keeps its listeners and what its parent is, so one component serves many objects.
class EventTarget : public ZtCore::WithProperties<EventTarget, ZtCore::LiveComponent> {
public:
    static const ZtCore::PropertyTable mPropertiesInfo;

    /// The object's event target, or null.
    static EventTarget* fromObject(const ZtCore::LiveObject& object);

    int call(ZtCore::LiveObject& object, int id, const ZtCore::Array& arguments, ZtCore::Variant& result,
        ZtCore::Error* error) override;

    /// The next object on an event's way up, or null.
    virtual ZtCore::LiveObject* getParent(ZtCore::LiveObject& object) = 0;
    /// Null while the object has never had a listener.
    virtual HandlerTable* findHandlers(ZtCore::LiveObject& object) = 0;
    virtual HandlerTable& getHandlers(ZtCore::LiveObject& object) = 0;

private:
    ZtCore::Variant changeListeners(ZtCore::LiveObject& object, bool add, const ZtCore::Array& arguments);
};

} // namespace ZtObjects
