#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// What a widget's event operations are handed. A host derives from it to carry its own events.
class QUORVEL_API UIEvent {
public:
    explicit UIEvent(bool defaultHandlerAllowed = true)
        : mMayCallDefaultHandler(defaultHandlerAllowed)
    {
    }
    UIEvent(const UIEvent&) = default;
    UIEvent& operator=(const UIEvent&) = default;
    virtual ~UIEvent() = default;

    virtual bool mayCallDefaultHandler() const { return mMayCallDefaultHandler; }
    virtual bool mayCallAppRegisteredHandler() const { return mMayCallAppRegisteredHandler; }
    virtual void preventCallingAppRegisteredHandler() { mMayCallAppRegisteredHandler = false; }

private:
    bool mMayCallDefaultHandler;
    bool mMayCallAppRegisteredHandler = true;
};

} // namespace Quorvel
