#include "quorvel/interfaces/UIWidgetWindowInterface.h"

namespace Quorvel {

UIWidget* UIWidgetWindowInterface::getCancelWidget() const
{
    return requireDelegateInterface().getCancelWidget();
}

void UIWidgetWindowInterface::setCancelWidget(UIWidget* widget)
{
    requireDelegateInterface().setCancelWidget(widget);
}

UIWidget* UIWidgetWindowInterface::getDefaultWidget() const
{
    return requireDelegateInterface().getDefaultWidget();
}

void UIWidgetWindowInterface::setDefaultWidget(UIWidget* widget)
{
    requireDelegateInterface().setDefaultWidget(widget);
}

Rect UIWidgetWindowInterface::getFrameBounds() const
{
    return requireDelegateInterface().getFrameBounds();
}

void UIWidgetWindowInterface::setFrameBounds(const Rect& bounds)
{
    requireDelegateInterface().setFrameBounds(bounds);
}

Location UIWidgetWindowInterface::getFrameLocation() const
{
    return requireDelegateInterface().getFrameLocation();
}

void UIWidgetWindowInterface::setFrameLocation(Location location)
{
    requireDelegateInterface().setFrameLocation(location);
}

bool UIWidgetWindowInterface::getMaximized() const
{
    return requireDelegateInterface().getMaximized();
}

void UIWidgetWindowInterface::setMaximized(bool maximized)
{
    requireDelegateInterface().setMaximized(maximized);
}

bool UIWidgetWindowInterface::getMinimized() const
{
    return requireDelegateInterface().getMinimized();
}

void UIWidgetWindowInterface::setMinimized(bool minimized)
{
    requireDelegateInterface().setMinimized(minimized);
}

double UIWidgetWindowInterface::getOpacity() const
{
    return requireDelegateInterface().getOpacity();
}

void UIWidgetWindowInterface::setOpacity(double opacity)
{
    requireDelegateInterface().setOpacity(opacity);
}

void UIWidgetWindowInterface::close()
{
    requireDelegateInterface().close();
}

int UIWidgetWindowInterface::runModal()
{
    return requireDelegateInterface().runModal();
}

void UIWidgetWindowInterface::exitModal(int result)
{
    requireDelegateInterface().exitModal(result);
}

void UIWidgetWindowInterface::update()
{
    requireDelegateInterface().update();
}

void UIWidgetWindowInterface::setKeyboardFocusVisible(bool visible)
{
    requireDelegateInterface().setKeyboardFocusVisible(visible);
}

bool UIWidgetWindowInterface::isKeyboardFocusVisible() const
{
    return requireDelegateInterface().isKeyboardFocusVisible();
}

void UIWidgetWindowInterface::setKeyboardShortcutsVisible(bool visible)
{
    requireDelegateInterface().setKeyboardShortcutsVisible(visible);
}

bool UIWidgetWindowInterface::areShortcutKeysVisible() const
{
    return requireDelegateInterface().areShortcutKeysVisible();
}

} // namespace Quorvel
