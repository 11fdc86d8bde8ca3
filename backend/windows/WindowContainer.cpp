/*
 * Owns a toolkit window in one of two forms: one made here with its own content view, or a host's
 * window without one. The missing content view is what tells the two apart, both when controls are
 * placed and when the window is retired.
 */
#include "backend/windows/WindowContainer.h"

namespace Quorvel {

using namespace qelui::ui;

WindowContainer::WindowContainer(const Quorvel::WindowStyles& styles, PlatformWindow owner)
    : mContentView(qelui::MakeRef<UI_SubView>())
{
    if (styles.kind == WindowKind::Dialog) {
        const auto dialog = qelui::MakeRef<UI_Dialog>(styles.frame, owner);
        // A plain pointer is enough, since mWindow owns the same object for this container's
        // lifetime.
        mDialog = dialog.get();
        mWindow = dialog;
    } else {
        mWindow = qelui::MakeRef<OS_Window>(styles.kind, styles.frame, owner);
    }
    mWindow->UI_SetContentView(mContentView);
}

WindowContainer::WindowContainer(OS_Window& hostWindow)
    : mWindow(&hostWindow)
{
}

WindowContainer::~WindowContainer()
{
    retire();
}

UI_Container& WindowContainer::getViewContainer() const
{
    if (isHosts())
        return *mWindow;
    return *mContentView;
}

void WindowContainer::retire()
{
    // Only once: by the time this container dies, a host's window may be serving another.
    if (std::exchange(mRetired, true))
        return;

    mWindow->UI_RemoveCallbacks();
    if (isHosts())
        return;
    mContentView->UI_RemoveCallbacks();
    if (mDialog)
        mDialog->PostClose();
    else
        mWindow->UI_Show(false);
}

} // namespace Quorvel
