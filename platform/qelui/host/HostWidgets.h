#pragma once

#include "qelui/nodes/UI_SubView.h"
#include "qelui/windows/OS_Window.h"

/// How a host that uses Qt presents its own widgets as nodes.
///
/// The host keeps its widget, which is never moved to another parent, restyled or deleted. It may delete the
/// widget at any time; the node and its children then live on out of sight. A widget keeps its node until it
/// is deleted or the toolkit is shut down, so asking again gives the same one.
namespace qelui::host {

/// The node for the window that `widget` is in, or is.
QELUI_API boost::intrusive_ptr<ui::OS_Window> WrapWindow(QWidget& widget);

/// A container node for a widget inside a window. Its root node is that of `WrapWindow`.
QELUI_API boost::intrusive_ptr<ui::UI_SubView> WrapWidget(QWidget& widget);

} // namespace qelui::host
