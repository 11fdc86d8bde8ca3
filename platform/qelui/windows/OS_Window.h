#pragma once

#include "qelui/nodes/UI_Container.h"
#include "qelui/windows/WindowStyle.h"

namespace qelui::qt {
class WindowTracker;
}

namespace qelui::ui {

/// A window as the desktop knows it. A Qt host names one of its own by its top-level widget.
using PlatformWindow = QWidget*;

/// `Moving` and `Sizing` come before `Move` and `Size` when the change is the user's. `Close` only asks.
/// `Framed` says that the window has appeared, and that its frame margins are known from now on.
enum class OS_Event { Move, Size, Moving, Sizing, Framed, Close, Activate, Deactivate };

/// A top-level window. Its local rectangle is that of its content, in screen coordinates. A change that the
/// program makes to it is reported before the call returns, also while the window is hidden.
class QELUI_API OS_Window : public UI_Container {
public:
    /// The window stays above `owner`, which may be null.
    OS_Window(WindowKind kind, WindowStyles styles, PlatformWindow owner);

    /// Hosts call `host::WrapWindow`, which makes one node for each window.
    explicit OS_Window(QWidget& hostWindow);

    /// Presents the client identity to the desktop, unless the application is the host's.
    static void UI_Initialize();

    PlatformWindow GetPlatformWindow() const { return &GetWidget(); }

    /// Null if there is none, or none any more.
    PlatformWindow GetOwnerWindow() const;

    /// Appends a child that is shown and always fills the window.
    void UI_SetContentView(NodePtr view);
    WideString UI_GetTitle() const;
    void UI_SetTitle(WideStringView title);
    void UI_SetOSEventFunction(ui::CallbackFunction<void(OS_Event)> function);

    /// Calls `function` once, when the event loop next comes round. It replaces one that is still waiting.
    void UI_CallAfterEvent(ui::CallbackFunction<void()> function);

    void UI_SetLocalRectF(const RectF& content) override;

    /// Unlike a rectangle, a size leaves it to the desktop where a new window appears.
    void UI_SetContentSize(int width, int height);

    /// The window with its frame, in screen coordinates.
    Rect UI_GetGlobalStructureRect() const;
    void UI_SetGlobalStructureRect(const Rect& frame);

    /// Showing does not activate the window.
    void UI_Show(bool show) override;
    void UI_SetEnabled(bool enabled) override;
    void UI_Activate();
    bool UI_IsActive() const;

    /// Takes the keyboard focus from whichever node of the window has it.
    void UI_UpdateKeyboardFocusStateDueToLoss();

    bool UI_IsMinimized() const;
    void UI_Minimize(bool minimize);
    bool UI_IsMaximized() const;
    void UI_Maximize(bool maximize);
    double UI_GetOpacity() const { return mOpacity; }
    void UI_SetOpacity(double opacity) override;

    /// Draws what is due before it returns, waiting if need be for a new window to appear. Takes no input.
    void UI_UpdateNow();

    void UI_ThemeChanged() override;

protected:
    ~OS_Window() override;

    qt::WindowTracker& GetTracker() const { return *mTracker; }

private:
    void HandleOSEvent(OS_Event event);
    void FitContentView();

    std::unique_ptr<qt::WindowTracker> mTracker;
    Callback<void(OS_Event)> mOSEvent{*this};
    Callback<void()> mAfterEvent{*this};
    NodePtr mContentView;
    double mOpacity = 1;
    bool mAfterEventPosted = false;
};

} // namespace qelui::ui
