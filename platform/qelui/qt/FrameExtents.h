#pragma once

#include <QMargins>

#include <chrono>
#include <optional>

class QWidget;

/// The thickness of the frame that the desktop will put round a window, asked before the window is shown.
namespace qelui::qt::FrameExtents {

/// The frame of `window`, a top-level widget, before it is shown; makes its native window if there is none
/// yet. An X desktop's window manager is asked, and the answer awaited for `bound` at most: there is none
/// from one that does not take the question, or that answers late. Elsewhere the platform knows the frame
/// itself.
std::optional<QMargins> Learn(QWidget& window, std::chrono::milliseconds bound);

} // namespace qelui::qt::FrameExtents
