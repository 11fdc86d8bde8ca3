#pragma once

#include "quorvel/Types.h"

#include <memory>
#include <vector>

namespace Quorvel {

class KeyState;
class UIEvent;
class UIImage;
class UIWidgetButtonInterface;
class UIWidgetDocumentInterface;
class UIWidgetGraphicsInterface;
class UIWidgetGState;
class UIWidgetListInterface;
class UIWidgetListItemInterface;
class UIWidgetLumexPlayerInterface;
class UIWidgetSelectionInterface;
class UIWidgetTabInterface;
class UIWidgetWindowInterface;

struct ValueAndLimits {
    double value = 0;
    double minimum = 0;
    double maximum = 0;
};

struct ScrollDeltas {
    double step = 0;
    double jump = 0;
};

struct TextRange {
    std::size_t start = 0;
    std::size_t end = 0;
};

/// An element's counterpart on screen, and all that the portable side knows of a back end's controls.
///
/// The element owns its widget and deletes it only when it is destroyed itself, so holding the element keeps
/// the widget. Unless a comment says otherwise, an operation without an override is answered by the delegate,
/// and throws kQvError_NotSupported when there is none. Geometry is in device units.
class QUORVEL_API UIWidget : public ZtCore::Heap, private boost::noncopyable {
public:
    enum UIWidgetInterfaceID {
        kGraphicsInterfaceID,
        kWindowInterfaceID,
        kListInterfaceID,
        kListItemInterfaceID,
        kButtonInterfaceID,
        kLumexPlayerInterfaceID,
        kTabInterfaceID,
        kSelectionInterfaceID,
        kDocumentInterfaceID,
    };

    virtual ~UIWidget();

    /// Makes this widget answer for `boss`, which owns it from now on. The element keeps the boss as its
    /// widget.
    virtual void becomeDelegate(UIWidget& boss);
    virtual void handleDelegateHasDetached() {}
    virtual void attachEventHandlerToBoss();
    virtual void detachEventHandlerFromBoss();
    bool isDelegate() const { return mBoss != nullptr; }
    UIWidget* getDelegate() const { return mDelegate.get(); }
    UIWidget& delegateTo() const { return *mDelegate; }
    UIWidget* getMyBossWidget() const { return mBoss; }

    virtual bool isValid() const;
    /// The element has left its tree: the widget leaves the screen and reports nothing more.
    virtual void invalidate();
    /// Shows the visitor each counted reference that the widget holds, so that a cycle through it can be
    /// collected; see ReferenceVisitor. By default those of the delegate.
    virtual void visitReferences(ZtCore::ReferenceVisitor& visitor) const;
    LiveObject& getUIElement() const;
    ElementBase& getElement() const;
    /// The shared empty state, unless the widget has one of its own.
    virtual UIWidgetGState& getGState() const;
    virtual bool isQuorvelCreated() const;
    /// The toolkit's control behind the widget, or null.
    virtual void* getFrameworkControl() const;

    /// A pointer to the sub-interface of that id, or null.
    virtual void* getInterface(UIWidgetInterfaceID id);
    /// The same by type, for a sub-interface with a `kInterfaceID`.
    template <class Interface>
    Interface* findInterface()
    {
        return static_cast<Interface*>(getInterface(Interface::kInterfaceID));
    }
    /// These throw kQvError_BadObject when the widget lacks the sub-interface.
    UIWidgetGraphicsInterface& getGraphicsInterface();
    UIWidgetWindowInterface& getWindowInterface();
    UIWidgetListInterface& getListInterface();
    UIWidgetListItemInterface& getListItemInterface();
    UIWidgetButtonInterface& getButtonInterface();
    UIWidgetLumexPlayerInterface& getLumexPlayerInterface();
    UIWidgetTabInterface& getTabInterface();
    UIWidgetSelectionInterface& getSelectionInterface();
    UIWidgetDocumentInterface& getDocumentInterface();

    /// By default a little less than the screen.
    virtual Size getMaximumSize() const;
    /// By default 0 by 0.
    virtual Size getMinimumSize() const;
    virtual Size getPreferredSize() const;
    /// The size that holds content of the size `inner`; by default the same.
    virtual Size getFrameSize(Size inner);
    /// How far the widget paints beyond each edge of its bounds.
    virtual Rect getOutset() const;
    virtual Rect getWindowBounds() const;
    /// In the parent's coordinates.
    virtual Rect getBounds() const;
    virtual void setBounds(const Rect& bounds);
    /// These work through getBounds() and setBounds(). Nothing is set until both location and size are known.
    virtual Location getLocation() const;
    virtual void setLocation(Location location);
    virtual Size getSize() const;
    virtual void setSize(Size size);
    /// Each returns whether the cached bounds changed.
    bool updateCachedLocation(Location location);
    bool updateCachedSize(Size size);

    /// Whether the widget has the keyboard focus.
    virtual bool getActive() const;
    virtual void setActive(bool active);
    virtual bool getEnabled() const;
    virtual void setEnabled(bool enabled);
    virtual bool getVisible() const;
    virtual void setVisible(bool visible);
    virtual void show(bool visible);
    /// Enabled and visible: what the user can reach.
    bool isUsable() const { return getEnabled() && getVisible(); }
    virtual String getHelpTip() const;
    virtual void setHelpTip(const String& text);

    /// True is left to right. The directions are never the delegate's.
    bool isLayoutDirectionLTR() const { return mLayoutDirectionLTR; }
    bool isTextDirectionLTR() const { return mTextDirectionLTR; }
    virtual bool getLayoutDirection() const { return mLayoutDirectionLTR; }
    virtual void setLayoutDirection(bool leftToRight) { mLayoutDirectionLTR = leftToRight; }
    virtual bool getTextDirection() const { return mTextDirectionLTR; }
    virtual void setTextDirection(bool leftToRight) { mTextDirectionLTR = leftToRight; }

    virtual String getText() const;
    virtual void setText(const String& text);
    virtual String getTextJustify() const;
    virtual void setTextJustify(const String& justify);
    virtual TextRange getTextSelection() const;
    virtual void setTextSelection(TextRange selection);
    virtual String getTitle() const;
    virtual void setTitle(const String& title);
    /// By default does nothing.
    virtual void setTitleLayout(LiveObject& layout);
    virtual UIImage* getImage() const;
    virtual void setImage(UIImage& image);
    /// The value of a check box, a radio button or a toggle.
    virtual bool getState() const;
    virtual void setState(bool state);
    virtual ValueAndLimits getValueAndLimits() const;
    virtual void setValueAndLimits(const ValueAndLimits& range);
    virtual ScrollDeltas getScrollDeltas() const;
    virtual void setScrollDeltas(const ScrollDeltas& deltas);

    /// Acts as if the user had caused the named event.
    virtual void doNotifyWithDetails(const String& eventName, const Array& arguments);
    virtual void doNotify(const String& eventName);

    /// By default: the element accepts the focus, and the widget is enabled and visible.
    virtual bool canFocus() const;
    /// Lets the parent move the focus on from this widget.
    virtual bool passFocusToParent(bool forward, bool passUp);

    /// The way back to the element. A change on screen first updates the property, then notifies.
    std::vector<Ref<ElementBase>> uiElementGetChildren() const;
    ElementBase* uiElementGetParent() const;
    ElementBase* uiElementGetWindow(bool throughValidParentsOnly) const;
    int uiElementNotifyEvent(const String& eventName) const;
    int uiElementNotifyEvent(
        const String& eventName, const Array& arguments, Variant& result, Error* error) const;
    void uiElementInvalidateProperty(int id) const;
    /// Each returns whether the element's value changed.
    bool uiElementUpdateProperty(int id, const Variant& value) const;
    bool uiElementUpdatePropertyFromWidget(int id) const;
    bool uiElementAdvanceKeyboardFocus(UIWidget* from, bool forward, bool passUp);

    /// Offers the event to the delegate, then to handleUIEvent().
    virtual bool dispatchUIEvent(const UIEvent& event, int& result);
    virtual bool handleUIEvent(const UIEvent& event, int& result);
    virtual bool defaultHandleUIEvent(const UIEvent& event, int& result);
    virtual KeyState getEventKeyState(const UIEvent& event);
    /// By default these offer the key to the parent's widget.
    virtual bool handleKeyDownEvent(const UIEvent& event, const KeyState& key);
    virtual bool handleKeyUpEvent(const UIEvent& event, const KeyState& key);
    virtual bool handleInputCharEvent(const UIEvent& event, const KeyState& key);

protected:
    explicit UIWidget(ElementBase& element);

    bool haveCompleteBounds() const { return mBoundsFlags == (kBoundsOrigin | kBoundsSize); }
    void replaceCompleteBounds(const Rect& bounds) const;

private:
    enum BoundsFlag : unsigned char { kBoundsOrigin = 1, kBoundsSize = 2 };

    Rect refreshCachedBounds() const;
    void pushCachedBounds();
    /// The delegate, else the parent's widget, else null.
    UIWidget* findNextKeyHandler() const;

    ElementBase& mElement;
    UIWidget* mBoss = nullptr;
    std::unique_ptr<UIWidget> mDelegate;
    mutable Rect mCachedBounds;
    mutable unsigned char mBoundsFlags = 0;
    bool mValid = true;
    bool mLayoutDirectionLTR = true;
    bool mTextDirectionLTR = true;
};

} // namespace Quorvel
