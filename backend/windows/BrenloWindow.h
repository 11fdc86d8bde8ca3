#pragma once

#include "quorvel/Types.h"

namespace Quorvel {

/// The widget creator of the class `Window`. A host node must be a `qelui::ui::UI_Node` that is an
/// `OS_Window`.
std::unique_ptr<UIWidget> createBrenloWindow(ElementBase& element, void* hostNode);

} // namespace Quorvel
