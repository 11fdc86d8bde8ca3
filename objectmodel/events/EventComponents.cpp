#include "objectmodel/events/EventComponents.h"

#include "objectmodel/events/EventObject.h"

namespace Quorvel {

using ZtObjects::EventObject;

int EventComponent::get(LiveObject& object, int id, Variant& value, Error*)
{
    value = object.as<EventObject>()->readMember(id);
    return kQvOK;
}

int EventComponent::put(LiveObject&, int id, const Variant&, Error* error)
{
    return setError(kQvError_ReadOnly, id, error);
}

int EventComponent::call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error)
{
    return guarded(
        *this, id, error, [&] { return object.as<EventObject>()->callMember(id, arguments, result, error); });
}

const PropertyTable QvEventStaticProperties::mPropertiesInfo = {
    {"NOT_DISPATCHING", kFirstPhaseConstant, kReadOnly},
    {"CAPTURING_PHASE", kFirstPhaseConstant + 1, kReadOnly},
    {"AT_TARGET", kFirstPhaseConstant + 2, kReadOnly},
    {"BUBBLING_PHASE", kFirstPhaseConstant + 3, kReadOnly},
};

const PropertyTable QvEventProperties::mPropertiesInfo = {
    {"captures", EventObject::kCaptures, kReadOnly},
    {"bubbles", EventObject::kBubbles, kReadOnly},
    {"cancelable", EventObject::kCancelable, kReadOnly},
    {"currentTarget", EventObject::kCurrentTarget, kReadOnly},
    {"eventPhase", EventObject::kEventPhase, kReadOnly},
    {"target", EventObject::kTarget, kReadOnly},
    {"timeStamp", EventObject::kTimeStamp, kReadOnly},
    {"type", EventObject::kType, kReadOnly},
    {"preventDefault", EventObject::kPreventDefault, kMethod},
    {"stopPropagation", EventObject::kStopPropagation, kMethod},
    {"initEvent", kInitEvent, kMethod},
};

const PropertyTable QvUIEventProperties::mPropertiesInfo = {
    {"view", kEventView, kReadOnly},
    {"detail", kEventDetail, kReadOnly},
    {"initUIEvent", kInitUIEvent, kMethod},
};

const PropertyTable W3CKeyboardEventStaticProperties::mPropertiesInfo = {
    {"DOM_KEY_LOCATION_STANDARD", kFirstKeyLocationConstant, kReadOnly},
    {"DOM_KEY_LOCATION_LEFT", kFirstKeyLocationConstant + 1, kReadOnly},
    {"DOM_KEY_LOCATION_RIGHT", kFirstKeyLocationConstant + 2, kReadOnly},
    {"DOM_KEY_LOCATION_NUMPAD", kFirstKeyLocationConstant + 3, kReadOnly},
};

const PropertyTable W3CKeyboardEventProperties::mPropertiesInfo = {
    {"keyName", kEventKeyName, kReadOnly},
    {"keyIdentifier", kEventKeyIdentifier, kReadOnly},
    {"keyLocation", kEventKeyLocation, kReadOnly},
    {"ctrlKey", kEventCtrlKey, kReadOnly},
    {"altKey", kEventAltKey, kReadOnly},
    {"shiftKey", kEventShiftKey, kReadOnly},
    {"metaKey", kEventMetaKey, kReadOnly},
    {"getModifierState", kGetModifierState, kMethod},
    {"initKeyboardEvent", kInitKeyboardEvent, kMethod},
};

const PropertyTable W3CMouseEventProperties::mPropertiesInfo = {
    {"altKey", kEventAltKey, kReadOnly},
    {"button", kEventButton, kReadOnly},
    {"clientX", kEventClientX, kReadOnly},
    {"clientY", kEventClientY, kReadOnly},
    {"ctrlKey", kEventCtrlKey, kReadOnly},
    {"metaKey", kEventMetaKey, kReadOnly},
    {"screenX", kEventScreenX, kReadOnly},
    {"screenY", kEventScreenY, kReadOnly},
    {"shiftKey", kEventShiftKey, kReadOnly},
    {"relatedTarget", kEventRelatedTarget, kReadOnly},
    {"getModifierState", kGetModifierState, kMethod},
    {"initMouseEvent", kInitMouseEvent, kMethod},
};

} // namespace Quorvel
