#include "quorvel/interfaces/UIWidgetTabInterface.h"

namespace Quorvel {

void UIWidgetTabInterface::setMenu(LiveObject* menu)
{
    requireDelegateInterface().setMenu(menu);
}

bool UIWidgetTabInterface::getMinimized() const
{
    return requireDelegateInterface().getMinimized();
}

void UIWidgetTabInterface::setMinimized(bool minimized)
{
    requireDelegateInterface().setMinimized(minimized);
}

void UIWidgetTabInterface::close()
{
    requireDelegateInterface().close();
}

} // namespace Quorvel
