#pragma once

#include "qelui/events/CallbackOwner.h"

namespace qelui::ui {

/// Brackets code that calls a client from inside an event. It holds the node, and while any scope is open the
/// widget of a dying node is not deleted before its event loop has come round.
class QELUI_API CallbackScope : boost::noncopyable {
public:
    explicit CallbackScope(const CallbackOwner& owner);
    ~CallbackScope();

    static bool IsAnyOpen();

private:
    boost::intrusive_ptr<const CallbackOwner> mOwner;
};

} // namespace qelui::ui
