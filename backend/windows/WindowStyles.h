#pragma once

#include "qelui/windows/WindowStyle.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

/// What a window's type word and creation properties make of it.
struct WindowStyles {
    qelui::ui::WindowKind kind = qelui::ui::WindowKind::Window;
    qelui::ui::WindowStyles frame;
    /// The host's main window does not own it.
    bool isIndependent = false;
    /// Has no valid code when no key closes the window.
    KeyState closeKey;
};

/// Throws kQvError_BadArgument for a type word that ends in none of "dialog", "palette" and "window".
WindowStyles computeWindowStyles(const ElementBase& element);

} // namespace Quorvel
