#pragma once

#include "objectmodel/ElementBase.h"

namespace Quorvel {

/// Makes a callback for the toolkit of a function that works on `widget`. A call holds the widget's element,
/// and so the widget, whatever a script does meanwhile; it does nothing once the widget is invalid; and it
/// logs a RuntimeError instead of passing it to the toolkit. A call that is skipped or fails answers false.
///
/// The callback must be taken from its node before the widget is destroyed, which OwnedNode does.
template <class Function>
auto guardedCallback(UIWidget& widget, Function function)
{
    return [&widget, function](auto&&... arguments) {
        using Result = decltype(function(arguments...));
        if (!widget.isValid())
            return Result();
        const Ref<ElementBase> element = &widget.getElement();
        try {
            return function(arguments...);
        } catch (const RuntimeError& failure) {
            element->logErrorOrWarning(failure.getFullText(), true);
            return Result();
        }
    };
}

} // namespace Quorvel
