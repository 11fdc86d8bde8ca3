#include "elements/windows/ModalSessions.h"

namespace Quorvel {

ModalSessions& ModalSessions::get()
{
    static ModalSessions sessions;
    return sessions;
}

void ModalSessions::begin()
{
    mSessions.emplace_back();
    for (const auto& window : WindowElementBase::getWindows()) {
        if (window != getCurrent() && window->hasWidget() && window->read(kQvProperty_Enabled).getBool())
            disable(*window);
    }
}

void ModalSessions::end()
{
    if (mSessions.empty())
        return;

    const Session session = std::move(mSessions.back());
    mSessions.pop_back();
    for (const auto& disabled : session) {
        if (const auto window = disabled.lock())
            window->put(kQvProperty_Enabled, true);
    }
}

void ModalSessions::disable(WindowElementBase& window)
{
    if (mSessions.empty())
        return;

    // A dialog may run for hours while its handlers make and drop windows.
    std::erase_if(mSessions.back(), [](const auto& disabled) { return !disabled.get(); });
    mSessions.back().emplace_back(&window);
    window.put(kQvProperty_Enabled, false);
}

Ref<WindowElement> ModalSessions::setCurrent(WindowElement* window)
{
    Ref<WindowElement> previous = std::exchange(mCurrent, window).lock();
    if (window && removeFromModalLists(*window))
        window->put(kQvProperty_Enabled, true);
    return previous;
}

bool ModalSessions::removeFromModalLists(const WindowElementBase& window)
{
    return std::any_of(mSessions.rbegin(), mSessions.rend(), [&](Session& session) {
        return std::erase_if(session, [&](const auto& disabled) { return disabled.get() == &window; }) > 0;
    });
}

} // namespace Quorvel
