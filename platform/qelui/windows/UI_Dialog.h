#pragma once

#include "qelui/windows/OS_Window.h"

class QEventLoop;

namespace qelui::ui {

/// A window with an event loop of its own. Blocking other windows meanwhile is left to the client.
class QELUI_API UI_Dialog : public OS_Window {
public:
    UI_Dialog(WindowStyles styles, PlatformWindow owner);

    /// These get Escape and Return when nothing else has used the key.
    void SetOnEscapeKeyCallBack(ui::CallbackFunction<void()> function)
    {
        mEscapeKey.Set(std::move(function));
    }
    void SetOnReturnKeyCallBack(ui::CallbackFunction<void()> function)
    {
        mReturnKey.Set(std::move(function));
    }

    /// Shows the dialog until a close is posted, then hides it and lets go of the native window. It can be
    /// run again afterwards; while it runs, another call does nothing.
    void RunModal();
    bool IsRunningModal() const { return mLoop != nullptr; }

    /// Hides the running dialog and ends its loop once control returns to it, or else ends the next loop
    /// before it begins.
    void PostClose();

    /// Handles the events that are waiting, input included, while the dialog runs.
    void ModalDuring();

    bool UI_HandleKey(const KeyboardEvent& event) override;

private:
    Callback<void()> mEscapeKey{*this};
    Callback<void()> mReturnKey{*this};
    QEventLoop* mLoop = nullptr;
    bool mClosePosted = false;
};

} // namespace qelui::ui
