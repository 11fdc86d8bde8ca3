#pragma once

#include "qelui/controls/UI_ControlView.h"

namespace qelui::controls {

/// A bar that is filled to an amount out of a total.
class QELUI_API UI_ProgressBar : public UI_ControlView {
public:
    explicit UI_ProgressBar(ui::UI_Container* parent = nullptr);

    double GetAmount() const { return mAmount; }
    double GetTotal() const { return mTotal; }

    /// Takes any numbers. Without a total the bar is empty.
    void SetProgress(double amount, double total);

private:
    double mAmount = 0;
    double mTotal = 0;
};

} // namespace qelui::controls
