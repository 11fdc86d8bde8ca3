#pragma once

#include "backend/core/Conversions.h"
#include "backend/drawing/Brenlo_Graphics.h"
#include "backend/drawing/Brenlo_WidgetGState.h"
#include "backend/widgets/common/GuardedCallback.h"
#include "backend/widgets/common/Mnemonic.h"
#include "backend/widgets/common/MouseTracker.h"
#include "backend/widgets/common/OwnedNode.h"
#include "quorvel/IFrameWidget.h"

namespace Quorvel {

/// What the widgets of all controls do alike: it owns one node of the toolkit, answers geometry and state
/// from it, and turns its input into the element's events. Derive through BrenloWidgetCommons.
class BrenloWidget : public IFrameWidget {
public:
    void invalidate() override;
    UIWidgetGState& getGState() const override { return mGState; }
    void* getFrameworkControl() const override { return &getNode(); }
    void* getInterface(UIWidgetInterfaceID id) override;

    /// The size of the element's text on one line, if it has a text.
    Size getPreferredSize() const override;
    Rect getOutset() const override { return {}; }
    Rect getWindowBounds() const override;
    Rect getBounds() const override { return getNodeBounds(); }
    void setBounds(const Rect& bounds) override { setNodeBounds(bounds); }

    bool getActive() const override;
    void setActive(bool active) override;
    bool getEnabled() const override;
    void setEnabled(bool enabled) override;
    bool getVisible() const override;
    void setVisible(bool visible) override { show(visible); }
    void show(bool visible) override;
    String getHelpTip() const override;
    void setHelpTip(const String& text) override;
    bool getTextDirection() const override { return true; }
    void setTextDirection(bool) override {}
    void setTextJustify(const String&) override {}

    /// Has the node drawn again for "onDraw", and ignores other names.
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;
    /// Notifies "onShortcutKey", and takes the focus unless the element has such a handler.
    void handleShortcutKey() override;
    /// Gives the node the font. A container must not: its children's nodes would inherit it.
    void applyFont(const UIFont& font) override;
    void* getCurrentDrawContext() const override { return mGraphics.getDrawContext(); }

protected:
    using KeyboardEvent = qelui::ui::KeyboardEvent;
    using MouseEvent = qelui::ui::MouseEvent;
    using Penrake = qelui::penrake::Penrake;
    using ThemeColor = qelui::ui::ThemeColor;
    using UI_Node = qelui::ui::UI_Node;

    /// Throws kQvError_BadObject unless the element is in a window whose type has a font.
    BrenloWidget(ElementBase& element, qelui::ui::NodePtr node);

    /// Shows the node in the parent's widget and connects it to the functions below. A control's constructor
    /// calls it once.
    void initFrameworkControl();

    UI_Node& getNode() const { return *mNode; }
    Rect getNodeBounds() const;
    virtual void setNodeBounds(const Rect& bounds);
    /// Null when the parent has no widget.
    IFrameWidget* getParentFrameWidget() const;

    /// A member function as a callback for the toolkit; see guardedCallback(). One that has no parameters can
    /// stand for any callback: `getNode().NotifyWhenChanged(callback<&BrenloSlider::notifyChange>())`. It
    /// holds only `this`, so that the toolkit keeps it without an allocation.
    template <auto kMethod>
    auto callback()
    {
        return [this](auto&&... arguments) {
            return guardedCall(*this, [&] { return invoke(kMethod, arguments...); });
        };
    }

    /// `target` has the focus. Each returns whether the event is used up.
    virtual bool onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event);
    /// Is offered every key of the window first, and answers the mnemonic with onMnemonic().
    virtual bool onNodePreKeyboardEvent(UI_Node& target, const KeyboardEvent& event);
    virtual bool onNodeMouseEvent(UI_Node& node, const MouseEvent& event);
    /// Runs the element's `onDraw`. True, when there is one, keeps the control from drawing itself.
    virtual bool onNodeDraw(UI_Node& node, Penrake& penrake);
    virtual void onNodeFocusChanged();
    /// Returns whether the key is used up; by default it calls handleShortcutKey() and does.
    virtual bool onMnemonic();

    /// Takes the widget's mnemonic from a text, and returns what `label` is to show for that text.
    qelui::WideString processMnemonic(qelui::controls::UI_ControlView& label, const String& text)
    {
        return mMnemonic.process(label, text);
    }
    /// Notifies "onShortcutKey" and returns whether the element has such a handler.
    bool notifyShortcutKey();

    /// Notifies "onClick".
    void notifyClick();
    /// Has the element read its value back, or its text if it is a text field, and notifies "onChange".
    void notifyChange();
    /// The same with "onChanging", but only when the value differs.
    void notifyChanging();

private:
    /// What a control costs in the toolkit, roughly.
    static constexpr std::size_t kNodeBytes = 4096;

    template <class Result, class Widget, class... Parameters>
    Result invoke(Result (Widget::*method)(Parameters...), [[maybe_unused]] auto&... arguments)
    {
        if constexpr (sizeof...(Parameters) == 0)
            return (static_cast<Widget*>(this)->*method)();
        else
            return (static_cast<Widget*>(this)->*method)(arguments...);
    }

    bool readValueBack();

    mutable Brenlo_WidgetGState mGState{*this};
    Brenlo_Graphics mGraphics;
    Mnemonic mMnemonic;
    MouseTracker mMouse;
    ZtCore::Heap::Weight mWeight{kNodeBytes};
    /// A node that was in a tree before this widget is the host's to place, to show and to take away.
    bool mNodeIsHosts = false;
    /// Last, so that the callbacks are the first to go.
    OwnedNode<UI_Node> mNode;
};

} // namespace Quorvel
