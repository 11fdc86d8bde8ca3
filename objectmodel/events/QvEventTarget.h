#pragma once

#include "objectmodel/events/EventTarget.h"
#include "quorvel/Types.h"

#include <optional>

namespace Quorvel {

/// The event target of elements: events travel along the element tree.
class QvEventTarget : public ZtObjects::EventTarget {
public:
    /// The type of the event that goes before a handler, for the handlers that have one.
    static std::optional<String> lookupEventType(const String& handlerName);

    LiveObject* getParent(LiveObject& object) override;
    ZtObjects::HandlerTable* findHandlers(LiveObject& object) override;
    ZtObjects::HandlerTable& getHandlers(LiveObject& object) override;
};

} // namespace Quorvel
