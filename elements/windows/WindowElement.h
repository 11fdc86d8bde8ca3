#pragma once

#include "objectmodel/WindowElementBase.h"

namespace Quorvel {

/// The script class `Window`: dialogs, palettes and plain windows.
class QUORVEL_API WindowElement : public WindowElementBase {
public:
    /// For "closeButton", "closeOnKey", "maximizeButton" and "minimizeButton" the flag says only that the
    /// property was given; for the others, that it is true.
    enum CreationFlag : unsigned {
        kBorderless = 0x10,
        kCloseButton = 0x20,
        kCloseOnKey = 0x40,
        kIndependent = 0x80,
        kMaximizeButton = 0x100,
        kMinimizeButton = 0x200,
        kResizeable = 0x400,
    };

    /// A window without a type or a widget yet.
    WindowElement();

    /// Makes the class's prototype, which is the root of all windows, and registers it with its types.
    static void registerClass(UIWidgetCreator creator);

    /// Disables every enabled window but the current modal one, until the matching endModalSession().
    static void beginModalSession();
    static void endModalSession();
    /// The dialog whose `show` runs innermost, or null.
    static WindowElement* getCurrentModal();
    /// Returns the previous one. A window that a session had disabled is enabled again.
    static Ref<WindowElement> setCurrentModal(WindowElement* window);

    const char* getDefaultEventName() const override { return kQvEventOnShow; }
    int clone(Ref<LiveObject>& instance) override;
    int initialize(const Array& arguments, Error* error) override;
    void invalidate() override;
    void processCreationProperties() override;
    void createWidget() override;
    Variant getInheritedProperty(int id, const Variant& skipped) override;
    int prepareShow(Error* error) override;
    void setDefaultElement(ElementBase* element) override;
    void setCancelElement(ElementBase* element) override;
    void notifyActivate(bool activated) override;

    /// Shows the window. For a dialog it returns the modal result once the dialog has closed; otherwise 0.
    int show();
    void hide();
    /// False while the window is being built from its specification.
    bool canBeShown() const { return hasWidget() || mParkedWidget; }

private:
    void createWindowWidgets();
    void clampToScreen();
    int runModal();
    /// Tells "onShow" to a palette or window, and answers whether it is still to be shown.
    bool notifyShow();
    void releaseWindowWidget();

    /// A dialog has no widget between two showings. The widget waits here, since it holds the controls'
    /// widgets, and since a caller further up the stack may still be using it.
    std::unique_ptr<UIWidget> mParkedWidget;
    bool mShowPrepared = false;
    bool mRunningModally = false;
    bool mNotifyingShow = false;
    bool mHiddenWhileShowing = false;
};

} // namespace Quorvel
