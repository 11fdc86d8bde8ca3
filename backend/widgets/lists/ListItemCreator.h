#pragma once

#include "quorvel/UIWidget.h"

namespace Quorvel {

/// Makes the kind of item widget that the item's list takes.
std::unique_ptr<UIWidget> createBrenloListItemWidget(ElementBase& element, void* hostNode);

} // namespace Quorvel
