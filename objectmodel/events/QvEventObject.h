#pragma once

#include "objectmodel/events/EventObject.h"
#include "quorvel/Types.h"

namespace Quorvel {

using ZtObjects::EventFlags;

/// The script class `Event`.
class QvEventObject : public ZtObjects::EventObject {
public:
    static constexpr char kClassName[] = "Event";

    explicit QvEventObject(const String& type = "event", EventFlags flags = {});

    /// Makes this event the object of its class, which scripts see as a constructor with the phase constants.
    void registerClass();

    virtual String getLogInfo() const;

    int clone(Ref<LiveObject>& instance) override;
    Variant readMember(int id) override;
    int callMember(int id, const Array& arguments, Variant& result, Error* error) override;

protected:
    /// A subclass attaches its own components.
    QvEventObject(const String& className, const String& type, EventFlags flags);

    /// An event cannot be initialised anew while it is being dispatched.
    bool isDispatching() const { return getPhase() != Phase::NotDispatching; }
};

} // namespace Quorvel
