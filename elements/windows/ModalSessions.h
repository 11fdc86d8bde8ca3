#pragma once

#include "elements/windows/WindowElement.h"

namespace Quorvel {

/// Which windows the running dialogs have disabled. There is one session for each modal loop, innermost last.
class ModalSessions {
public:
    static ModalSessions& get();

    void begin();
    void end();
    /// Disables a window until the innermost session ends; does nothing when no session is open.
    void disable(WindowElementBase& window);

    WindowElement* getCurrent() const { return mCurrent.get(); }
    Ref<WindowElement> setCurrent(WindowElement* window);

private:
    using Session = std::vector<WeakRef<WindowElementBase>>;

    bool removeFromModalLists(const WindowElementBase& window);

    std::vector<Session> mSessions;
    WeakRef<WindowElement> mCurrent;
};

} // namespace Quorvel
