#pragma once

#include "qelui/events/Callback.h"
#include "qelui/events/KeyboardEvent.h"
#include "qelui/events/MouseEvent.h"
#include "qelui/theme/ThemeClient.h"

#include <list>
#include <memory>

class QObject;
class QWidget;

namespace qelui::penrake {
class FontInterface;
class Penrake;
} // namespace qelui::penrake

namespace qelui::qt {
class NodeBridge;
}

namespace qelui::ui {

class UI_Container;
class UI_Node;

using NodePtr = boost::intrusive_ptr<UI_Node>;

enum class FocusChangeReason { User = 0, Mnemonic = 1, Program = 3, ArrowKey = 5 };

/// Is given the node that has the keyboard focus. Answers true to use the key up.
using KeyboardFunction = ui::CallbackFunction<bool(UI_Node& target, const KeyboardEvent&)>;
/// Answers true to keep the event from the control.
using MouseFunction = ui::CallbackFunction<bool(UI_Node&, const MouseEvent&)>;
/// Draws in the node's own coordinates. Answers true to replace the control's own drawing, which otherwise
/// goes on top. Children are drawn in either case.
using DrawFunction = ui::CallbackFunction<bool(UI_Node&, penrake::Penrake&)>;
using FocusFunction = ui::CallbackFunction<void(UI_Node&, FocusChangeReason)>;

/// A rectangle on screen: the base of every control, container and window. Make one with `MakeRef`.
///
/// A node owns its widget. It starts hidden, enabled, empty and without a parent, and always clips its
/// drawing and its children to itself. Showing, hiding, disabling or focusing a node may run focus functions.
class QELUI_API UI_Node : public CallbackOwner, public ThemeClient {
public:
    UI_Container* UI_GetParentNode() const { return mParent; }

    /// The top of the node's tree: its window, if it is in one.
    UI_Node& UI_GetRootNode();

    /// The frame in the parent's coordinates, as it was set.
    RectF UI_GetLocalRectF() const;
    Rect UI_GetLocalRect() const;

    /// The frame in the node's own coordinates, so at (0, 0): what a draw function covers.
    RectF UI_GetOwnRectF() const;

    /// Takes any numbers; they are brought into the range of coordinates.
    virtual void UI_SetLocalRectF(const RectF& frame);
    void UI_SetLocalRect(const Rect& frame);
    PointF UI_LocalToGlobalF(PointF point) const;

    virtual void UI_Show(bool show);

    /// The node's own setting, whatever those of its parents are.
    bool UI_IsShown() const;
    bool UI_AreAllParentsVisible() const;

    virtual void UI_SetEnabled(bool enabled);

    /// The node's own setting, whatever those of its parents are.
    bool UI_IsEnabled() const;

    /// Whether the node looks and acts disabled, by its own setting or by that of a parent.
    bool UI_IsDisabled() const;

    bool UI_HasKeyboardFocus() const;
    void UI_GainKeyboardFocus(FocusChangeReason reason);
    void UI_LoseKeyboardFocus();
    bool UI_IsMouseOver() const;

    /// Whether the keys that reach this node are typed as text.
    virtual bool UI_IsTextEdit() const { return false; }

    const WideString& UI_GetToolTip() const;
    void UI_SetToolTip(WideStringView plainText);
    virtual void UI_SetFont(const penrake::FontInterface& font);
    virtual void UI_SetOpacity(double opacity);

    /// Asks for the node to be drawn again.
    void UI_Invalidate();

    /// A key goes, until one uses it up, to the pre-keyboard function of the focused node and of every other
    /// node of its window, to the keyboard function of the focused node, to the control itself, and then to
    /// the keyboard function of each parent.
    void UI_AddCustomPreKeyboardEventFunction(KeyboardFunction function);
    void UI_AddCustomKeyboardEventFunction(KeyboardFunction function);

    /// A mouse event goes to one node only: the one under the pointer or, if that has no mouse function, the
    /// nearest parent that has one.
    void UI_AddCustomMouseEventFunction(MouseFunction function);

    /// The function is never entered again while it runs.
    void UI_SetCustomDrawFunction(DrawFunction function);
    void InstallFocusChangedFunction(FocusFunction function);

    /// For subclasses and for hosts that use Qt.
    QWidget& GetWidget() const;

    /// Whether the widget belongs to the host.
    bool UI_IsHosts() const;

    /// For the code in `qelui/qt`.
    qt::NodeBridge& GetBridge() const { return *mBridge; }

    /// Gets a key that neither the control nor this node's keyboard function has used.
    virtual bool UI_HandleKey(const KeyboardEvent&) { return false; }

    /// Applies the node's custom colours to its widget and has it drawn again.
    void UI_ThemeChanged() override;

protected:
    /// Takes a widget without a parent, or one made in `WidgetParentFor(parent)`. The widget may outlive the
    /// node, hidden, so it must not point to the node: it finds it with `qt::NodeOf`.
    explicit UI_Node(std::unique_ptr<QWidget> widget, UI_Container* parent = nullptr);

    /// Stands for a widget that the host owns.
    explicit UI_Node(QWidget& hostWidget);
    ~UI_Node() override;

    /// Where to make the widget of a node that is about to join `parent`: Qt then need not make it a window
    /// first and move it. Null when there is no parent, or when the parent's widget is the host's. The node
    /// still joins its parent with `ChildPushBack`.
    static QWidget* WidgetParentFor(const UI_Container* parent);

    template <typename Widget>
    Widget& GetWidgetAs() const
    {
        return static_cast<Widget&>(GetWidget());
    }

    /// The context for `QObject::connect`: it dies with the node, and the connections with it.
    QObject* GetSignalContext() const;

private:
    friend class UI_Container;

    std::unique_ptr<qt::NodeBridge> mBridge;
    UI_Container* mParent = nullptr;
    std::list<NodePtr>::iterator mPlaceInParent;
    RectF mFrame;
    /// Made on first use: most nodes never have a tool tip.
    std::unique_ptr<WideString> mToolTip;
    bool mShownOnceAdopted = false;
};

} // namespace qelui::ui
