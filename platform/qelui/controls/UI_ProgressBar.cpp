#include "qelui/controls/UI_ProgressBar.h"

#include "qelui/qt/Conversions.h"

#include <QProgressBar>

namespace qelui::controls {

namespace {

constexpr int kSteps = 10'000;

} // namespace

UI_ProgressBar::UI_ProgressBar(ui::UI_Container* parent)
    : UI_ControlView(std::make_unique<QProgressBar>(WidgetParentFor(parent)), parent)
{
    auto& bar = GetWidgetAs<QProgressBar>();
    bar.setTextVisible(false);
    bar.setRange(0, kSteps);
    bar.setValue(0);
}

void UI_ProgressBar::SetProgress(double amount, double total)
{
    mAmount = amount;
    mTotal = total;

    auto& bar = GetWidgetAs<QProgressBar>();
    const int steps = qt::ToSteps(amount, total, kSteps);
    if (steps == bar.value())
        return;

    // Qt would paint the bar at once, even in the middle of another widget's painting.
    bar.setUpdatesEnabled(false);
    bar.setValue(steps);
    bar.setUpdatesEnabled(true);
}

} // namespace qelui::controls
