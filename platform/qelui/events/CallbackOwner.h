#pragma once

#include "qelui/Basics.h"

#include <boost/noncopyable.hpp>

namespace qelui::ui {

class CallbackBase;

/// An object with `Callback` members. They link themselves to it, so that it can empty them all.
class QELUI_API CallbackOwner : public RefCounted {
public:
    /// Drops every function that was given to this object, whichever subclass keeps it. A client that the
    /// functions point to calls this before it dies.
    void UI_RemoveCallbacks();

private:
    friend class CallbackBase;

    CallbackBase* mFirstCallback = nullptr;
};

} // namespace qelui::ui
