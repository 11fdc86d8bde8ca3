#pragma once

#include "qelui/Basics.h"

#include <functional>
#include <string>

/// What a host that has no event loop and knows no Qt needs. The interface font is in
/// `theme/InterfaceFont.h`.
namespace qelui::host {

/// Whether a display answers, or the environment names another Qt platform to use.
QELUI_API bool HasDisplay();

/// Keeps windows off the display. It must be called before the toolkit is set up.
QELUI_API void UseOffscreenDisplay();

/// Whether the toolkit that is set up next shows its windows on a screen of its own in memory: when asked
/// to, or when there is no display.
QELUI_API bool UsesOffscreenDisplay();

/// Delivers the events that are waiting, then handles events until no window is shown.
QELUI_API void RunWhileWindowsAreShown();

/// Saves the next window or message box that is shown as a PNG file, once it is painted or about to be
/// hidden, and then calls `done`. That may be inside a modal loop, which goes on afterwards.
QELUI_API void CaptureFirstWindow(std::string path, std::function<void(bool saved)> done);

} // namespace qelui::host
