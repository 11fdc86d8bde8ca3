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

    /// Calls `visit(object, listeners)` for each object on the way of an event of `type` up from `target`
    /// that listens for that type, the target first, for as long as `visit` answers true. Without `climbs`,
    /// the way ends at the target.
    template <typename Visit>
    static void forEachListening(
        ZtCore::LiveObject& target, const ZtCore::String& type, bool climbs, Visit&& visit)
    {
        for (ZtCore::LiveObject* object = &target; object;) {
            EventTarget* component = fromObject(*object);
            const HandlerTable* handlers = component ? component->findHandlers(*object) : nullptr;
            if (HandlerList* list = handlers ? handlers->find(type) : nullptr; list && !visit(*object, *list))
                return;
            object = component && climbs ? component->getParent(*object) : nullptr;
        }
    }

    /// Whether an event of `type` that climbs from `target` would reach any listener.
    static bool isListenedTo(ZtCore::LiveObject& target, const ZtCore::String& type)
    {
        bool listened = false;
        forEachListening(
            target, type, true, [&](ZtCore::LiveObject&, HandlerList&) { return !(listened = true); });
        return listened;
    }

    /// The next object on an event's way up, or null.
    virtual ZtCore::LiveObject* getParent(ZtCore::LiveObject& object) = 0;
    /// Null while the object has never had a listener.
    virtual HandlerTable* findHandlers(ZtCore::LiveObject& object) = 0;
    virtual HandlerTable& getHandlers(ZtCore::LiveObject& object) = 0;

private:
    ZtCore::Variant changeListeners(ZtCore::LiveObject& object, bool add, const ZtCore::Array& arguments);
};

} // namespace ZtObjects
