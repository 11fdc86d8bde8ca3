#include "objectmodel/events/QvEventTarget.h"

#include "objectmodel/ElementBase.h"

namespace Quorvel {

std::optional<String> QvEventTarget::lookupEventType(const String& handlerName)
{
    static const std::unordered_map<String, String> eventTypes = {
        {kQvEventOnChange, "change"},
        {kQvEventOnChanging, "changing"},
        {kQvEventOnClose, "close"},
        {kQvEventOnEnterKey, "enterkey"},
        {kQvEventOnMove, "move"},
        {kQvEventOnMoving, "moving"},
        {kQvEventOnResize, "resize"},
        {kQvEventOnResizing, "resizing"},
        {kQvEventOnShow, "show"},
        {kQvEventOnActivate, "focus"},
        {kQvEventOnDeactivate, "blur"},
    };
    const auto found = eventTypes.find(handlerName);
    return found != eventTypes.end() ? std::optional(found->second) : std::nullopt;
}

LiveObject* QvEventTarget::getParent(LiveObject& object)
{
    return object.as<ElementBase>()->getParent();
}

ZtObjects::HandlerTable* QvEventTarget::findHandlers(LiveObject& object)
{
    return object.as<ElementBase>()->findHandlerTable();
}

ZtObjects::HandlerTable& QvEventTarget::getHandlers(LiveObject& object)
{
    return object.as<ElementBase>()->getHandlerTable();
}

} // namespace Quorvel
