#include "quorvel/UIWidget.h"

#include "quorvel/input/KeyState.h"
#include "quorvel/interfaces/Delegation.h"

namespace Quorvel {

// The operations that only an override or a delegate can answer.

Size UIWidget::getPreferredSize() const
{
    return answering(mDelegate).getPreferredSize();
}

Rect UIWidget::getOutset() const
{
    return answering(mDelegate).getOutset();
}

Rect UIWidget::getWindowBounds() const
{
    return answering(mDelegate).getWindowBounds();
}

Rect UIWidget::getBounds() const
{
    return answering(mDelegate).getBounds();
}

void UIWidget::setBounds(const Rect& bounds)
{
    answering(mDelegate).setBounds(bounds);
}

bool UIWidget::getActive() const
{
    return answering(mDelegate).getActive();
}

void UIWidget::setActive(bool active)
{
    answering(mDelegate).setActive(active);
}

bool UIWidget::getEnabled() const
{
    return answering(mDelegate).getEnabled();
}

void UIWidget::setEnabled(bool enabled)
{
    answering(mDelegate).setEnabled(enabled);
}

bool UIWidget::getVisible() const
{
    return answering(mDelegate).getVisible();
}

void UIWidget::setVisible(bool visible)
{
    answering(mDelegate).setVisible(visible);
}

void UIWidget::show(bool visible)
{
    answering(mDelegate).show(visible);
}

String UIWidget::getHelpTip() const
{
    return answering(mDelegate).getHelpTip();
}

void UIWidget::setHelpTip(const String& text)
{
    answering(mDelegate).setHelpTip(text);
}

String UIWidget::getText() const
{
    return answering(mDelegate).getText();
}

void UIWidget::setText(const String& text)
{
    answering(mDelegate).setText(text);
}

String UIWidget::getTextJustify() const
{
    return answering(mDelegate).getTextJustify();
}

void UIWidget::setTextJustify(const String& justify)
{
    answering(mDelegate).setTextJustify(justify);
}

TextRange UIWidget::getTextSelection() const
{
    return answering(mDelegate).getTextSelection();
}

void UIWidget::setTextSelection(TextRange selection)
{
    answering(mDelegate).setTextSelection(selection);
}

String UIWidget::getTitle() const
{
    return answering(mDelegate).getTitle();
}

void UIWidget::setTitle(const String& title)
{
    answering(mDelegate).setTitle(title);
}

UIImage* UIWidget::getImage() const
{
    return answering(mDelegate).getImage();
}

void UIWidget::setImage(UIImage& image)
{
    answering(mDelegate).setImage(image);
}

bool UIWidget::getState() const
{
    return answering(mDelegate).getState();
}

void UIWidget::setState(bool state)
{
    answering(mDelegate).setState(state);
}

ValueAndLimits UIWidget::getValueAndLimits() const
{
    return answering(mDelegate).getValueAndLimits();
}

void UIWidget::setValueAndLimits(const ValueAndLimits& range)
{
    answering(mDelegate).setValueAndLimits(range);
}

ScrollDeltas UIWidget::getScrollDeltas() const
{
    return answering(mDelegate).getScrollDeltas();
}

void UIWidget::setScrollDeltas(const ScrollDeltas& deltas)
{
    answering(mDelegate).setScrollDeltas(deltas);
}

void UIWidget::doNotifyWithDetails(const String& eventName, const Array& arguments)
{
    answering(mDelegate).doNotifyWithDetails(eventName, arguments);
}

bool UIWidget::handleUIEvent(const UIEvent& event, int& result)
{
    return answering(mDelegate).handleUIEvent(event, result);
}

bool UIWidget::defaultHandleUIEvent(const UIEvent& event, int& result)
{
    return answering(mDelegate).defaultHandleUIEvent(event, result);
}

KeyState UIWidget::getEventKeyState(const UIEvent& event)
{
    return answering(mDelegate).getEventKeyState(event);
}

} // namespace Quorvel
