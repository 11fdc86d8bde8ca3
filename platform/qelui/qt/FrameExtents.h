#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

/// The thickness of the frame that the desktop will put round a window, asked before the window is shown.
namespace qelui::qt::FrameExtents {

/// Asks the window manager of an X desktop to tell the frame of `window`, which must be a top-level widget,
/// and waits at most `bound` for its answer. Makes the native window if there is none yet. Answers nothing
/// on other desktops, from a window manager that does not take the question, or when the answer is late.
std::optional<QMargins> Request(QWidget& window, std::chrono::milliseconds bound);

} // namespace qelui::qt::FrameExtents
