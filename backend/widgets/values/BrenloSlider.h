#pragma once

#include "backend/widgets/values/BrenloRangeControl.h"

namespace Quorvel {

/// A slider. It is always horizontal.
class BrenloSlider : public BrenloRangeControl {
public:
    explicit BrenloSlider(ElementBase& element);
};

std::unique_ptr<UIWidget> createBrenloSlider(ElementBase& element, void* hostNode);

} // namespace Quorvel
