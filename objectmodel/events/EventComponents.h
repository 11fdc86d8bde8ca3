#pragma once

#include "quorvel/UIElementProperties.h"

namespace Quorvel {

/// The ids that the event classes add to those of ZtObjects::EventObject.
enum EventMemberID {
    kInitEvent = 100,
    kInitUIEvent,
    kInitMouseEvent,
    kGetModifierState,
    kInitKeyboardEvent,

    /// The four phases and the four key locations count up from these.
    kFirstPhaseConstant = 1000,
    kFirstKeyLocationConstant = 1300,

    kEventView = 1100,
    kEventDetail,

    kEventScreenX = 1200,
    kEventScreenY,
    kEventClientX,
    kEventClientY,
    kEventCtrlKey,
    kEventAltKey,
    kEventShiftKey,
    kEventMetaKey,
    kEventButton,
    kEventRelatedTarget,

    kEventKeyName = 1304,
    kEventKeyIdentifier,
    kEventKeyLocation,
};

/// A table of an event class's members, all of which the event itself answers.
class EventComponent : public ZtCore::LiveComponent {
public:
    int get(LiveObject& object, int id, Variant& value, Error* error) override;
    int put(LiveObject& object, int id, const Variant& value, Error* error) override;
    int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error) override;
};

struct QvEventStaticProperties : WithProperties<QvEventStaticProperties, EventComponent> {
    static const PropertyTable mPropertiesInfo;
};

struct QvEventProperties : WithProperties<QvEventProperties, EventComponent> {
    static const PropertyTable mPropertiesInfo;
};

struct QvUIEventProperties : WithProperties<QvUIEventProperties, EventComponent> {
    static const PropertyTable mPropertiesInfo;
};

struct W3CKeyboardEventStaticProperties : WithProperties<W3CKeyboardEventStaticProperties, EventComponent> {
    static const PropertyTable mPropertiesInfo;
};

struct W3CKeyboardEventProperties : WithProperties<W3CKeyboardEventProperties, EventComponent> {
    static const PropertyTable mPropertiesInfo;
};

struct W3CMouseEventProperties : WithProperties<W3CMouseEventProperties, EventComponent> {
    static const PropertyTable mPropertiesInfo;
};

} // namespace Quorvel
