#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// What a pass is for. The first three are what a script passes to `layout`.
enum class LayoutMode {
    /// Leaves a container that has bounds alone, and respects a size that was given.
    Automatic,
    /// Finds the container's size anew.
    Recalculate,
    /// Arranges the children in the size that the container has just been given.
    Fill,
    Resize,
};

/// These run whatever the element's `layout` property holds, which may be a script's object. With `strict`,
/// an unknown or misplaced alignment is an error.
int callLayoutMethod(ElementBase& element, LayoutMode mode, bool strict, Error* error);
int callDefaultLayout(ElementBase& element, Error* error);
int callResizeMethod(ElementBase& element, bool strict, Error* error);

} // namespace Quorvel
