/*
 * Holds one button's element by weak reference and, through the stored member pointer, tells
 * widgets when they gain or lose the role.
 */
#include "backend/windows/ButtonRole.h"

namespace Quorvel {

UIWidget* ButtonRole::getWidget() const
{
    const ElementBase* button = mButton.get();
    return button ? button->getWidget() : nullptr;
}

void ButtonRole::setWidget(UIWidget* widget)
{
    // The old holder is unmarked first, so setting the same button again leaves it marked.
    tell(getWidget(), false);
    if (!widget)
        mButton = nullptr;
    else if (tell(widget, true))
        mButton = &widget->getElement();
}

bool ButtonRole::press() const
{
    // This strong reference keeps the element alive while the click is handled.
    const Ref<ElementBase> button = mButton.lock();
    UIWidget* widget = getWidget();
    // A button that the mouse cannot press is not pressed by a key either.
    if (widget && widget->getEnabled())
        widget->doNotify(kQvEventOnClick);
    return widget != nullptr;
}

bool ButtonRole::tell(UIWidget* widget, bool hasRole) const
{
    auto* button = widget ? widget->findInterface<UIWidgetButtonInterface>() : nullptr;
    if (button)
        (button->*mMark)(hasRole);
    return button != nullptr;
}

} // namespace Quorvel
