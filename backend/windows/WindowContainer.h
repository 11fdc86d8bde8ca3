#pragma once

#include "backend/windows/WindowStyles.h"
#include "qelui/nodes/UI_SubView.h"
#include "qelui/windows/UI_Dialog.h"

namespace Quorvel {

/// The toolkit's window behind a window widget, with the view that holds its controls. It knows nothing of
/// scripts.
class WindowContainer : private boost::noncopyable {
public:
    /// A new window or dialog, hidden.
    WindowContainer(const WindowStyles& styles, qelui::ui::PlatformWindow owner);
    /// A window of the host, which is its own content.
    explicit WindowContainer(qelui::ui::OS_Window& hostWindow);
    ~WindowContainer();

    qelui::ui::OS_Window& getWindow() const { return *mWindow; }
    /// Null unless the window is a dialog of this container's making.
    qelui::ui::UI_Dialog* getDialog() const { return mDialog; }
    qelui::ui::UI_Container& getViewContainer() const;
    bool isHosts() const { return !mContentView; }

    /// Takes away all callbacks and, unless the window is the host's, takes it off the screen.
    void retire();

private:
    boost::intrusive_ptr<qelui::ui::OS_Window> mWindow;
    boost::intrusive_ptr<qelui::ui::UI_SubView> mContentView;
    qelui::ui::UI_Dialog* mDialog = nullptr;
    bool mRetired = false;
};

} // namespace Quorvel
