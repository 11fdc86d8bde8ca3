/*
 * Implements a node on top of one Qt widget, reached through the bridge and its holder. The node
 * itself keeps what the widget does not: the fractional frame, the plain text of the tool tip, and
 * whether to show once it has a parent. Functions from clients go to the bridge. Calls that change
 * visibility, enabling or focus hold the node in a `CallbackScope`, since Qt can deliver the
 * resulting events before they return.
 */
#include "qelui/nodes/UI_Node.h"

#include "qelui/events/CallbackScope.h"
#include "qelui/host/HostWidgets.h"
#include "qelui/nodes/UI_Container.h"
#include "qelui/penrake/FontInterface.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"
#include "qelui/qt/Palette.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QTextDocument>

namespace qelui::ui {

namespace {

qt::WidgetHolder* HolderOfParent(const QWidget& widget, const UI_Container* parent)
{
    return widget.parentWidget() && parent ? &parent->GetBridge().GetHolder() : nullptr;
}

} // namespace

UI_Node::UI_Node(std::unique_ptr<QWidget> widget, UI_Container* parent)
    : mBridge(std::make_unique<qt::NodeBridge>(
        *this, MakeRef<qt::WidgetHolder>(std::move(widget), HolderOfParent(*widget, parent))))
{
    QWidget& own = GetWidget();
    own.resize(0, 0);
    // Qt would show a widget made in a hidden parent along with it, and a node starts hidden.
    if (own.parentWidget())
        own.hide();
}

// Null for a parent that is a host's widget, so a new widget is not created inside it.
QWidget* UI_Node::WidgetParentFor(const UI_Container* parent)
{
    return parent && !parent->UI_IsHosts() ? &parent->GetWidget() : nullptr;
}

UI_Node::UI_Node(QWidget& hostWidget)
    : mBridge(std::make_unique<qt::NodeBridge>(*this, MakeRef<qt::WidgetHolder>(hostWidget)))
{
}

UI_Node::~UI_Node() = default;

QWidget& UI_Node::GetWidget() const
{
    return mBridge->GetHolder().GetWidget();
}

bool UI_Node::UI_IsHosts() const
{
    return mBridge->GetHolder().IsHosts();
}

QObject* UI_Node::GetSignalContext() const
{
    return &mBridge->GetSignalContext();
}

// Climbs to the topmost node. If that wraps a host's widget inside a window, the root is the node
// of that window, which is made on first request.
UI_Node& UI_Node::UI_GetRootNode()
{
    if (mParent)
        return mParent->UI_GetRootNode();
    return UI_IsHosts() && !GetWidget().isWindow() ? *host::WrapWindow(GetWidget()) : *this;
}

RectF UI_Node::UI_GetLocalRectF() const
{
    // The fractions are kept only for as long as nothing else has moved the widget.
    const QRect geometry = GetWidget().geometry();
    // If Qt limited the size or something else moved the widget, the rounded frame no longer
    // matches and the whole-pixel geometry is the answer.
    return qt::ToQRect(mFrame) == geometry ? mFrame : qt::ToRectF(geometry);
}

Rect UI_Node::UI_GetLocalRect() const
{
    return qt::ToRect(GetWidget().geometry());
}

RectF UI_Node::UI_GetOwnRectF() const
{
    return qt::ToRectF(GetWidget().rect());
}

void UI_Node::UI_SetLocalRectF(const RectF& frame)
{
    const QRectF bounded = qt::ToQRectF(frame);
    const PointF origin = qt::ToPointF(bounded.topLeft());
    const PointF size = qt::ToPointF({bounded.width(), bounded.height()});
    // Stored before the widget moves, because a visible widget gets its move and resize events
    // inside `setGeometry`, and code that they call may ask for the frame.
    mFrame = {origin.x, origin.y, size.x, size.y};
    GetWidget().setGeometry(qt::ToQRect(mFrame));
}

void UI_Node::UI_SetLocalRect(const Rect& frame)
{
    UI_SetLocalRectF(qt::ToRectF(frame));
}

PointF UI_Node::UI_LocalToGlobalF(PointF point) const
{
    return qt::ToPointF(GetWidget().mapToGlobal(qt::ToQPointF(point)));
}

void UI_Node::UI_Show(bool show)
{
    // Qt would show a widget without a parent as a window.
    if (!mParent && !UI_IsHosts()) {
        // Only remembered here; `ChildPushBack` applies it when the node gets a parent.
        mShownOnceAdopted = show;
        return;
    }
    const CallbackScope scope(*this);
    GetWidget().setVisible(show);
}

bool UI_Node::UI_IsShown() const
{
    // `isHidden` reflects the widget's own setting, so a node that is shown inside a hidden parent
    // still counts as shown.
    return mShownOnceAdopted || !GetWidget().isHidden();
}

// Leaves out the node's own state: a hidden node whose ancestors are all shown gives true, as does
// one without a parent.
bool UI_Node::UI_AreAllParentsVisible() const
{
    return !mParent || (mParent->UI_IsShown() && mParent->UI_AreAllParentsVisible());
}

void UI_Node::UI_SetEnabled(bool enabled)
{
    const CallbackScope scope(*this);
    GetWidget().setEnabled(enabled);
}

bool UI_Node::UI_IsEnabled() const
{
    // Qt sets this attribute only when the widget itself is disabled. For an enabled child of a
    // disabled parent, both this and `UI_IsDisabled` are therefore true.
    return !GetWidget().testAttribute(Qt::WA_ForceDisabled);
}

bool UI_Node::UI_IsDisabled() const
{
    return !GetWidget().isEnabled();
}

bool UI_Node::UI_HasKeyboardFocus() const
{
    return mBridge->HasFocus();
}

void UI_Node::UI_GainKeyboardFocus(FocusChangeReason reason)
{
    const CallbackScope scope(*this);
    mBridge->RequestFocus(reason);
}

void UI_Node::UI_LoseKeyboardFocus()
{
    const CallbackScope scope(*this);
    GetWidget().clearFocus();
}

bool UI_Node::UI_IsMouseOver() const
{
    return GetWidget().underMouse();
}

const WideString& UI_Node::UI_GetToolTip() const
{
    // Never destroyed, since nodes may be released by the destructors of other statics.
    static const auto& none = *new WideString;
    return mToolTip ? *mToolTip : none;
}

void UI_Node::UI_SetToolTip(WideStringView plainText)
{
    mToolTip = plainText.empty() ? nullptr : std::make_unique<WideString>(plainText);
    // Qt guesses whether a tool tip is markup, so it is given markup that spells out the text.
    GetWidget().setToolTip(plainText.empty()
            ? QString()
            : Qt::convertFromPlainText(qt::ToQString(plainText), Qt::WhiteSpaceNormal));
}

void UI_Node::UI_SetFont(const penrake::FontInterface& font)
{
    if (!UI_IsHosts())
        GetWidget().setFont(font.GetQFont());
}

void UI_Node::UI_SetOpacity(double opacity)
{
    // From 1 upwards there is no effect at all, and setting null removes the former one. The
    // widget owns its effect and deletes the one it replaces, so a new one is made for each
    // change.
    auto* effect = opacity < 1 ? new QGraphicsOpacityEffect : nullptr;
    if (effect)
        effect->setOpacity(qt::ClampToUnit(opacity));
    GetWidget().setGraphicsEffect(effect);
}

void UI_Node::UI_Invalidate()
{
    GetWidget().update();
}

void UI_Node::UI_AddCustomPreKeyboardEventFunction(KeyboardFunction function)
{
    mBridge->preKeyboard.Add(std::move(function));
}

void UI_Node::UI_AddCustomKeyboardEventFunction(KeyboardFunction function)
{
    mBridge->keyboard.Add(std::move(function));
}

void UI_Node::UI_AddCustomMouseEventFunction(MouseFunction function)
{
    mBridge->mouse.Add(std::move(function));
}

void UI_Node::UI_SetCustomDrawFunction(DrawFunction function)
{
    // Replaces the former function, whereas the keyboard and mouse functions above are added after
    // those already there.
    mBridge->draw.Set(std::move(function));
}

void UI_Node::InstallFocusChangedFunction(FocusFunction function)
{
    mBridge->focusChanged.Set(std::move(function));
}

// Rebuilds the palette from nothing, so a colour that is no longer custom goes back to being
// inherited. A host's widget keeps its palette and is only repainted.
void UI_Node::UI_ThemeChanged()
{
    if (!UI_IsHosts()) {
        // Only the roles that are set here stop being inherited.
        QPalette palette;
        for (const auto& [id, color] : GetCustomColors())
            qt::SetThemeColor(palette, id, qt::ToQColor(color));
        GetWidget().setPalette(palette);
    }
    UI_Invalidate();
}

} // namespace qelui::ui
