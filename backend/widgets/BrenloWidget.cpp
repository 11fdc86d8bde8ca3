#include "backend/widgets/BrenloWidget.h"

#include "backend/core/InputConversions.h"
#include "backend/drawing/Brenlo_UIFont.h"
#include "objectmodel/WindowElementBase.h"
#include "objectmodel/support/TextMeasuring.h"
#include "qelui/events/CallbackScope.h"
#include "quorvel/input/KeyboardEventNotifier.h"

#include <cmath>

namespace Quorvel {

using qelui::ui::FocusChangeReason;

BrenloWidget::BrenloWidget(ElementBase& element, qelui::ui::NodePtr node)
    : IFrameWidget(element)
    , mNode(std::move(node))
{
}

void BrenloWidget::initFrameworkControl()
{
    applyFont(*mGState.getFont());
    mNodeIsHosts = &mNode->UI_GetRootNode() != mNode.get();
    if (!mNodeIsHosts) {
        if (IFrameWidget* parent = getParentFrameWidget())
            parent->addChildNode(*mNode);
        mNode->UI_Show(true);
    }

    mNode->UI_AddCustomKeyboardEventFunction(callback<&BrenloWidget::onNodeKeyboardEvent>());
    mNode->UI_AddCustomPreKeyboardEventFunction(callback<&BrenloWidget::onNodePreKeyboardEvent>());
    mNode->UI_AddCustomMouseEventFunction(callback<&BrenloWidget::onNodeMouseEvent>());
    mNode->UI_SetCustomDrawFunction(callback<&BrenloWidget::onNodeDraw>());
    mNode->InstallFocusChangedFunction(callback<&BrenloWidget::onNodeFocusChanged>());
}

void BrenloWidget::invalidate()
{
    // First, since hiding a node moves the focus, which this widget must not report any more.
    IFrameWidget::invalidate();
    if (mNodeIsHosts) {
        mNode.handBack();
    } else {
        show(false);
        mNode.removeFromParent();
    }

    if (!qelui::ui::CallbackScope::IsAnyOpen())
        return;
    if (IFrameWidget* window = findFrameWidget(getElement().getWindow(false)))
        window->deferElementRelease(getElement());
}

void* BrenloWidget::getInterface(UIWidgetInterfaceID id)
{
    if (id == kGraphicsInterfaceID)
        return static_cast<UIWidgetGraphicsInterface*>(&mGraphics);
    return IFrameWidget::getInterface(id);
}

qelui::ui::UI_Container* nodeParentOf(const ElementBase& element)
{
    const IFrameWidget* parent = findFrameWidget(element.getParent());
    return parent ? parent->getChildNodeContainer() : nullptr;
}

IFrameWidget* BrenloWidget::getParentFrameWidget() const
{
    return findFrameWidget(uiElementGetParent());
}

Size BrenloWidget::getPreferredSize() const
{
    ElementBase& element = getElement();
    return element.hasFlag(kQvElementFlag_Text) ? measureElementText(element, {}, false) : Size();
}

Rect BrenloWidget::getWindowBounds() const
{
    const qelui::PointF origin = mNode->UI_LocalToGlobalF({});
    const qelui::PointF rootOrigin = mNode->UI_GetRootNode().UI_LocalToGlobalF({});
    const qelui::RectF frame = mNode->UI_GetLocalRectF();
    const double left = origin.x - rootOrigin.x;
    const double top = origin.y - rootOrigin.y;
    return {left, top, left + frame.width, top + frame.height};
}

Rect BrenloWidget::getNodeBounds() const
{
    const auto [x, y, width, height] = mNode->UI_GetLocalRectF();
    return {std::trunc(x), std::trunc(y), std::trunc(x + width), std::trunc(y + height)};
}

void BrenloWidget::setNodeBounds(const Rect& bounds)
{
    mNode->UI_SetLocalRectF(toHostRect(bounds));
}

bool BrenloWidget::getActive() const
{
    return mNode->UI_HasKeyboardFocus();
}

void BrenloWidget::setActive(bool active)
{
    if (active)
        mNode->UI_GainKeyboardFocus(FocusChangeReason::Program);
    else if (mNode->UI_HasKeyboardFocus())
        mNode->UI_LoseKeyboardFocus();
}

bool BrenloWidget::getEnabled() const
{
    return mNode->UI_IsEnabled();
}

void BrenloWidget::setEnabled(bool enabled)
{
    mNode->UI_SetEnabled(enabled);
}

bool BrenloWidget::getVisible() const
{
    return mNode->UI_IsShown();
}

void BrenloWidget::show(bool visible)
{
    mNode->UI_Show(visible);
}

String BrenloWidget::getHelpTip() const
{
    return hostStringToString(mNode->UI_GetToolTip());
}

void BrenloWidget::setHelpTip(const String& text)
{
    mNode->UI_SetToolTip(stringToHostString(text));
}

void BrenloWidget::applyFont(const UIFont& font)
{
    mNode->UI_SetFont(*Brenlo_UIFont::hostFontOf(&font));
}

void BrenloWidget::doNotifyWithDetails(const String& eventName, const Array&)
{
    if (eventName == kQvEventOnDraw)
        mNode->UI_Invalidate();
}

bool BrenloWidget::onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    return &target == mNode.get()
        && KeyboardEventNotifier(keyStateFromKeyboardEvent(event), &getElement()).isDefaultPrevented();
}

bool BrenloWidget::onNodePreKeyboardEvent(UI_Node& target, const KeyboardEvent& event)
{
    return mMnemonic.isTypedBy(target, event) && onMnemonic();
}

bool BrenloWidget::onNodeMouseEvent(UI_Node&, const MouseEvent& event)
{
    return mMouse.dispatch(event, getElement(), *mNode);
}

bool BrenloWidget::onNodeDraw(UI_Node&, Penrake& penrake)
{
    return mGraphics.runOnDraw(getElement(), *mNode, penrake);
}

void BrenloWidget::onNodeFocusChanged()
{
    // The user moves the focus too: `active` follows, and so does where the window puts the focus back.
    const bool hasFocus = mNode->UI_HasKeyboardFocus();
    if (getElement().hasFlag(kQvElementFlag_Control)) {
        uiElementUpdateProperty(kQvProperty_Active, hasFocus);
        if (WindowElementBase* window = getElement().getWindow(); window && hasFocus)
            window->setActiveElement(&getElement());
    }
    uiElementNotifyEvent(hasFocus ? kQvEventOnActivate : kQvEventOnDeactivate);
}

bool BrenloWidget::onMnemonic()
{
    handleShortcutKey();
    return true;
}

void BrenloWidget::handleShortcutKey()
{
    if (!notifyShortcutKey() && isValid())
        mNode->UI_GainKeyboardFocus(FocusChangeReason::Mnemonic);
}

bool BrenloWidget::notifyShortcutKey()
{
    uiElementNotifyEvent(kQvEventOnShortcutKey);
    return getElement().canInvoke(kQvEventOnShortcutKey);
}

void BrenloWidget::notifyClick()
{
    uiElementNotifyEvent(kQvEventOnClick);
}

void BrenloWidget::notifyChange()
{
    readValueBack();
    uiElementNotifyEvent(kQvEventOnChange);
}

void BrenloWidget::notifyChanging()
{
    if (readValueBack())
        uiElementNotifyEvent(kQvEventOnChanging);
}

bool BrenloWidget::readValueBack()
{
    return uiElementUpdatePropertyFromWidget(mNode->UI_IsTextEdit() ? kQvProperty_Text : kQvProperty_Value);
}

} // namespace Quorvel
