#pragma once

#include "objectmodel/ElementBase.h"

namespace Quorvel {

/// Calls a function that works on `widget`. The call holds the widget's element, and so the widget, whatever
/// a script does meanwhile; it does nothing once the widget is invalid; and it logs a RuntimeError instead of
/// passing it to the toolkit. A call that is skipped or fails answers false.
template <class Function>
auto guardedCall(UIWidget& widget, const Function& function)
{
    using Result = decltype(function());
    if (!widget.isValid())
        return Result();
    const Ref<ElementBase> element = &widget.getElement();
    try {
        return function();
    } catch (const RuntimeError& failure) {
        element->logErrorOrWarning(failure.getFullText(), true);
        return Result();
    }
}

/// Makes a callback for the toolkit of a function that works on `widget`, each call guarded as guardedCall()
/// says.
///
/// The callback must be taken from its node before the widget is destroyed, which OwnedNode does.
template <class Function>
auto guardedCallback(UIWidget& widget, Function function)
{
    return [&widget, function](
               auto&&... arguments) { return guardedCall(widget, [&] { return function(arguments...); }); };
}

} // namespace Quorvel
