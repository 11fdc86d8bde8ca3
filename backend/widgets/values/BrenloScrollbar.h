#pragma once

#include "backend/widgets/values/BrenloRangeControl.h"

namespace Quorvel {

/// A scroll bar, vertical while it is higher than wide. Once its bounds have turned it, its thumb snaps to
/// whole steps.
class BrenloScrollbar : public BrenloRangeControl {
public:
    explicit BrenloScrollbar(ElementBase& element);

    void setBounds(const Rect& bounds) override;
    ScrollDeltas getScrollDeltas() const override;
    void setScrollDeltas(const ScrollDeltas& deltas) override;
};

std::unique_ptr<UIWidget> createBrenloScrollbar(ElementBase& element, void* hostNode);

} // namespace Quorvel
