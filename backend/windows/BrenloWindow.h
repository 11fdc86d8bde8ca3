#pragma once

#include "backend/drawing/Brenlo_Graphics.h"
#include "backend/drawing/Brenlo_WidgetGState.h"
#include "backend/windows/ButtonRole.h"
#include "backend/windows/WindowContainer.h"
#include "quorvel/IFrameWidget.h"
#include "quorvel/interfaces/UIWidgetWindowInterface.h"

namespace Quorvel {

/// The widget of a dialog, a palette or a window. While it is on screen it holds its element, and so itself.
///
/// Its bounds, location and size are those of the content, on the screen. A dialog can be shown again and
/// again.
class BrenloWindow : public IFrameWidget, public UIWidgetWindowInterface {
public:
    /// Throws kQvError_BadObject unless Quorvel is started, and kQvError_BadArgument for an unknown type
    /// word.
    explicit BrenloWindow(WindowElementBase& element);
    /// Stands for a window of the host, which is neither dialog nor palette.
    BrenloWindow(WindowElementBase& element, qelui::ui::OS_Window& hostWindow);

    void invalidate() override;
    UIWidgetGState& getGState() const override { return mGState; }
    /// The window's node, as a `qelui::ui::UI_Node`.
    void* getFrameworkControl() const override;
    void* getInterface(UIWidgetInterfaceID id) override;
    void addChildNode(qelui::ui::UI_Node& child) override;
    qelui::ui::UI_Container* getChildNodeContainer() const override;
    void deferElementRelease(ElementBase& element) override;
    void applyBackgroundColor(const OptionalColor&, bool) override { invalidateContent(); }
    /// Has the content drawn again.
    void invalidateContent();

    // Showing, closing and keys; in BrenloWindowClosing.cpp.

    bool getVisible() const override { return getWindow().UI_IsShown(); }
    void setVisible(bool visible) override { show(visible); }
    /// Showing a dialog returns when it has closed.
    void show(bool visible) override;
    void update() override;
    void close() override { doNotify(kQvEventOnClose); }
    void exitModal(int result) override;
    /// Closes the window for "onClose", and ignores other names.
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;
    UIWidget* getCancelWidget() const override { return mCancelButton.getWidget(); }
    void setCancelWidget(UIWidget* widget) override { mCancelButton.setWidget(widget); }
    UIWidget* getDefaultWidget() const override { return mDefaultButton.getWidget(); }
    void setDefaultWidget(UIWidget* widget) override { mDefaultButton.setWidget(widget); }

    // Geometry and state; in BrenloWindowGeometry.cpp.

    Size getPreferredSize() const override;
    Rect getBounds() const override;
    Rect getWindowBounds() const override { return getBounds(); }
    void setBounds(const Rect& bounds) override;
    Location getLocation() const override;
    void setLocation(Location location) override;
    Size getSize() const override;
    void setSize(Size size) override;
    Rect getFrameBounds() const override;
    void setFrameBounds(const Rect& bounds) override;
    Location getFrameLocation() const override;
    void setFrameLocation(Location location) override;

    bool getMaximized() const override { return getWindow().UI_IsMaximized(); }
    void setMaximized(bool maximized) override { getWindow().UI_Maximize(maximized); }
    bool getMinimized() const override { return getWindow().UI_IsMinimized(); }
    void setMinimized(bool minimized) override { getWindow().UI_Minimize(minimized); }
    double getOpacity() const override { return getWindow().UI_GetOpacity(); }
    /// Ignores what is not from 0 to 1.
    void setOpacity(double opacity) override;
    bool getActive() const override { return getWindow().UI_IsActive(); }
    /// Also decides whether showing the window activates it.
    void setActive(bool active) override;
    bool getEnabled() const override { return getWindow().UI_IsEnabled(); }
    void setEnabled(bool enabled) override { getWindow().UI_SetEnabled(enabled); }
    String getHelpTip() const override;
    void setHelpTip(const String& text) override;
    String getText() const override;
    void setText(const String& text) override;
    String getTextJustify() const override { return "left"; }
    void setTextJustify(const String&) override {}

private:
    /// What a window and its pixels cost in the toolkit, roughly.
    static constexpr std::size_t kWindowBytes = std::size_t{256} * 1024;

    BrenloWindow(WindowElementBase& element, const WindowStyles& styles);

    qelui::ui::OS_Window& getWindow() const { return mContainer.getWindow(); }
    void wireContainerCallbacks();
    void handleOSEvent(qelui::ui::OS_Event event);
    void drawContentBackground(const qelui::ui::UI_Node& view, qelui::penrake::Penrake& penrake) const;
    void releaseDeferredElements();

    void showModeless(bool visible);
    void runModalLoop(qelui::ui::UI_Dialog& dialog);
    void closeContainer();
    void onContainerClose();
    void onEscapeKey();
    void onReturnKey();
    bool handleWindowKey(const qelui::ui::KeyboardEvent& event);

    void onContainerMove(bool moving);
    void onContainerResize(bool sizing);
    void updateGeometry(int changedId);
    void updateFrameLocation();
    void updateFrameSize();
    void notifyGeometry(const char* eventName);

    mutable Brenlo_WidgetGState mGState{*this};
    Brenlo_Graphics mGraphics;
    KeyState mCloseKey;
    ButtonRole mCancelButton{&UIWidgetButtonInterface::setCancelButton};
    ButtonRole mDefaultButton{&UIWidgetButtonInterface::setDefaultButton};
    std::vector<Ref<ElementBase>> mDeferredElements;
    Ref<ElementBase> mElementOnScreen;
    bool mActivateOnShow = true;
    /// While it is set, the element follows the window's geometry but its handlers are not told.
    bool mSuppressNotify = false;
    ZtCore::Heap::Weight mWeight{kWindowBytes};
    /// Last, so that the callbacks are the first to go.
    WindowContainer mContainer;
};

/// The widget creator of the class `Window`. A host node must be a `qelui::ui::UI_Node` that is an
/// `OS_Window`; any other throws kQvError_BadObject.
std::unique_ptr<UIWidget> createBrenloWindow(ElementBase& element, void* hostNode);

} // namespace Quorvel
