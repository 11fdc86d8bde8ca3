#include "quorvel/UIWidget.h"

#include "objectmodel/WindowElementBase.h"
#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

void UIWidget::doNotify(const String& eventName)
{
    if (mDelegate)
        return mDelegate->doNotify(eventName);
    doNotifyWithDetails(eventName, {});
}

bool UIWidget::canFocus() const
{
    if (mDelegate)
        return mDelegate->canFocus();
    return mElement.hasFlag(kQvElementFlag_CanAcceptFocus) && isUsable();
}

bool UIWidget::passFocusToParent(bool forward, bool passUp)
{
    if (mDelegate)
        return mDelegate->passFocusToParent(forward, passUp);
    const Ref<ElementBase> parent = mElement.getParent();
    return parent && parent->moveKeyboardFocus(&mElement, forward, passUp);
}

std::vector<Ref<ElementBase>> UIWidget::uiElementGetChildren() const
{
    const ElementBase::Children children = getElement().getChildren();
    return {children.begin(), children.end()};
}

ElementBase* UIWidget::uiElementGetParent() const
{
    return getElement().getParent();
}

ElementBase* UIWidget::uiElementGetWindow(bool throughValidParentsOnly) const
{
    return getElement().getWindow(throughValidParentsOnly);
}

int UIWidget::uiElementNotifyEvent(const String& eventName) const
{
    return getElement().notifyEvent(eventName);
}

int UIWidget::uiElementNotifyEvent(
    const String& eventName, const Array& arguments, Variant& result, Error* error) const
{
    return getElement().notifyEvent(eventName, arguments, result, error);
}

void UIWidget::uiElementInvalidateProperty(int id) const
{
    getElement().setPropertyCached(id, false);
}

bool UIWidget::uiElementUpdateProperty(int id, const Variant& value) const
{
    return getElement().setProperty(id, value);
}

bool UIWidget::uiElementUpdatePropertyFromWidget(int id) const
{
    return getElement().updatePropertyFromWidget(id);
}

bool UIWidget::uiElementAdvanceKeyboardFocus(UIWidget* from, bool forward, bool passUp)
{
    return getElement().moveKeyboardFocus(from ? &from->getElement() : nullptr, forward, passUp);
}

bool UIWidget::dispatchUIEvent(const UIEvent& event, int& result)
{
    return answering(mDelegate).dispatchUIEvent(event, result) || handleUIEvent(event, result);
}

UIWidget* UIWidget::findNextKeyHandler() const
{
    if (mDelegate)
        return mDelegate.get();
    const ElementBase* parent = mElement.getParent();
    return parent ? parent->getWidget() : nullptr;
}

bool UIWidget::handleKeyDownEvent(const UIEvent& event, const KeyState& key)
{
    UIWidget* next = findNextKeyHandler();
    return next && next->handleKeyDownEvent(event, key);
}

bool UIWidget::handleKeyUpEvent(const UIEvent& event, const KeyState& key)
{
    UIWidget* next = findNextKeyHandler();
    return next && next->handleKeyUpEvent(event, key);
}

bool UIWidget::handleInputCharEvent(const UIEvent& event, const KeyState& key)
{
    UIWidget* next = findNextKeyHandler();
    return next && next->handleInputCharEvent(event, key);
}

} // namespace Quorvel
