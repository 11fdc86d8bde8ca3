/*
 * Declares a progress bar widget that translates between a range with any minimum and the
 * zero-based progress of its node.
 */
#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_ProgressBar.h"

namespace Quorvel {

class BrenloProgressBar : public BrenloWidgetCommons<qelui::controls::UI_ProgressBar> {
public:
    explicit BrenloProgressBar(ElementBase& element);

    Size getPreferredSize() const override;
    ValueAndLimits getValueAndLimits() const override;
    /// A disabled bar keeps its picture.
    void setValueAndLimits(const ValueAndLimits& range) override;

private:
    // The node cannot give this back, so it has to change together with SetProgress().
    double mMinimum = 0;
};

std::unique_ptr<UIWidget> createBrenloProgressBar(ElementBase& element, void* hostNode);

} // namespace Quorvel
