#pragma once

#include "elements/layout/LayoutManagerBase.h"

namespace Quorvel {

/// What a container's `layout` property holds until a script replaces it.
class AutoLayoutManager final : public LayoutManagerBase {
public:
    explicit AutoLayoutManager(ElementBase& container);
};

} // namespace Quorvel
