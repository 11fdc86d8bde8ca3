#include "objectmodel/events/EventHandlerData.h"

#include "ztscript/Engine.h"

namespace ZtObjects {

using ZtCore::Variant;
using ZtScript::Engine;

EventHandlerData::EventHandlerData(const Variant& function, bool captures)
    : capture(captures)
    , handler(function.isFunction() || function.isUndefined() || function.isNull() ? function
                                                                                   : function.toString())
{
    if (const Engine* engine = handler.isFunction() ? handler.getOrvaneEngine() : Engine::getCurrent())
        engineName = engine->getName();
}

bool EventHandlerData::isSameHandler(const EventHandlerData& other) const
{
    return capture == other.capture && engineName == other.engineName && handler == other.handler;
}

std::size_t EventHandlerData::hashHandler() const
{
    std::size_t hash = std::hash<ZtCore::String>()(engineName) ^ static_cast<std::size_t>(capture);
    if (const ZtCore::ScriptObject* function = handler.getScriptObject())
        return hash ^ std::hash<const void*>()(function);
    return hash ^ (handler.isString() ? std::hash<ZtCore::String>()(handler.toString()) : 0);
}

void EventHandlerData::invoke(
    ZtCore::LiveObject& object, ZtCore::LiveObject& event, const ZtCore::String& type)
{
    Engine* engine = handler.getScriptObject() ? handler.getOrvaneEngine() : Engine::findEngine(engineName);
    if (!engine || handler.isNull())
        return;

    if (handler.isUndefined()) {
        if (EventMessage message(type, *engine); object.notify(message))
            handler = message.handler;
        return;
    }

    Variant ignored;
    if (const Variant running = handler; running.isFunction())
        engine->call(running, &object, {&event}, ignored);
    else
        engine->evaluate(running.toString(), type + " listener", &object, ignored);
    engine->finishHandler();
}

} // namespace ZtObjects
