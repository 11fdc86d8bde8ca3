#include "quorvel/interfaces/UIWidgetSelectionInterface.h"

namespace Quorvel {

LiveObject* UIWidgetSelectionInterface::getSelection() const
{
    return requireDelegateInterface().getSelection();
}

bool UIWidgetSelectionInterface::setSelection(LiveObject* child)
{
    return requireDelegateInterface().setSelection(child);
}

} // namespace Quorvel
