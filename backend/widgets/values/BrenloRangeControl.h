#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/UI_SliderT.h"

namespace Quorvel {

/// The preferred size of a slider, a progress bar or a scroll bar, whichever way that runs.
inline constexpr Size kBarSize{100, 17};

/// What the slider and the scroll bar share. A drag is a row of "onChanging" and then one "onChange".
class BrenloRangeControl : public BrenloWidgetCommons<qelui::controls::UI_SliderT> {
public:
    Size getPreferredSize() const override { return kBarSize; }
    ValueAndLimits getValueAndLimits() const override;
    /// A value that is no number is shown as 0.
    void setValueAndLimits(const ValueAndLimits& range) override;
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;

protected:
    BrenloRangeControl(ElementBase& element, boost::intrusive_ptr<qelui::controls::UI_SliderT> node);
};

} // namespace Quorvel
