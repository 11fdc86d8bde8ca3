#pragma once

#include "ztcore/objects/LiveObject.h"

namespace ZtScript {
class Engine;
}

namespace ZtObjects {

/// Asks an object, as a listener, for the function behind a listener that was added without one.
struct EventMessage : ZtCore::Message {
    static constexpr int kMsgGetEventHandler = ZtCore::fourCC("evGF");

    EventMessage(ZtCore::String eventType, ZtScript::Engine& listeningEngine)
        : Message(kMsgGetEventHandler)
        , type(std::move(eventType))
        , engine(listeningEngine)
    {
    }

    ZtCore::String type;
    ZtScript::Engine& engine;
    /// Filled in by whoever answers.
    ZtCore::Variant handler;
};

/// One listener for one type of event.
struct EventHandlerData {
    /// While a dispatch walks a list, additions and removals are only marked.
    enum class State { Added, Active, Removed };

    /// `function` is a function, or else a text of script code that the current engine is to run.
    EventHandlerData(const ZtCore::Variant& function, bool captures);

    /// Functions compare by identity, texts by their characters.
    bool isSameHandler(const EventHandlerData& other) const;
    /// Equal for listeners with the same handler.
    std::size_t hashHandler() const;
    /// What the handler throws is reported to its engine's host. Nothing runs once that engine is gone.
    void invoke(ZtCore::LiveObject& object, ZtCore::LiveObject& event, const ZtCore::String& type);

    State state = State::Added;
    bool capture;
    ZtCore::Variant handler;
    ZtCore::String engineName;
};

} // namespace ZtObjects
