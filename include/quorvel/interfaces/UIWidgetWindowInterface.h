#pragma once

#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

class WindowElementBase;

/// What the widget of a window does beyond other widgets.
class QUORVEL_API UIWidgetWindowInterface
    : public DelegatingInterface<UIWidgetWindowInterface, WindowElementBase> {
public:
    static constexpr auto kInterfaceID = UIWidget::kWindowInterfaceID;

    explicit UIWidgetWindowInterface(WindowElementBase& element)
        : DelegatingInterface(element)
    {
    }

    void initWindowInterfaceDelegation(UIWidget& widget) { delegateToWidget(widget); }
    UIWidgetWindowInterface* getDelegateWindowInterface() const { return findDelegateInterface(); }
    UIWidgetWindowInterface& delegateToWindowInterface() const { return requireDelegateInterface(); }
    WindowElementBase& getWindowElement() const { return getOwner(); }

    /// The widgets of the buttons that Escape and Enter press; null for none.
    virtual UIWidget* getCancelWidget() const;
    virtual void setCancelWidget(UIWidget* widget);
    virtual UIWidget* getDefaultWidget() const;
    virtual void setDefaultWidget(UIWidget* widget);

    /// The outer edge of the frame, on the screen.
    virtual Rect getFrameBounds() const;
    virtual void setFrameBounds(const Rect& bounds);
    virtual Location getFrameLocation() const;
    virtual void setFrameLocation(Location location);

    virtual bool getMaximized() const;
    virtual void setMaximized(bool maximized);
    virtual bool getMinimized() const;
    virtual void setMinimized(bool minimized);
    virtual double getOpacity() const;
    virtual void setOpacity(double opacity);

    virtual void close();
    /// Shows the window and returns when its modal loop has ended.
    virtual int runModal();
    virtual void exitModal(int result);
    /// Redraws the content.
    virtual void update();

    virtual void setKeyboardFocusVisible(bool visible);
    virtual bool isKeyboardFocusVisible() const;
    virtual void setKeyboardShortcutsVisible(bool visible);
    virtual bool areShortcutKeysVisible() const;
};

} // namespace Quorvel
