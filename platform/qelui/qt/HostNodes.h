#pragma once

#include "qelui/nodes/UI_Node.h"

namespace qelui::qt {

/// Holds the node of a host's widget until the widget is deleted or `ReleaseHostNodes` is called.
QELUI_API void KeepWithHostWidget(ui::NodePtr node);
void ReleaseHostNodes();

} // namespace qelui::qt
