/*
 * Shows a value within limits on a toolkit progress bar that knows only an amount and a total. The
 * minimum is kept on this side, subtracted on the way in and added again on the way out.
 */
#include "backend/widgets/values/BrenloProgressBar.h"

#include "backend/widgets/values/BrenloRangeControl.h"

namespace Quorvel {

BrenloProgressBar::BrenloProgressBar(ElementBase& element)
    : BrenloWidgetCommons(element, qelui::MakeRef<qelui::controls::UI_ProgressBar>(nodeParentOf(element)))
{
    initFrameworkControl();
}

Size BrenloProgressBar::getPreferredSize() const
{
    return kBarSize;
}

ValueAndLimits BrenloProgressBar::getValueAndLimits() const
{
    // Limits 10 to 60 with the value 25 are stored as amount 15 of total 50, and read back here as
    // 10 + 15 = 25 and 10 + 50 = 60.
    return {mMinimum + getNode().GetAmount(), mMinimum, mMinimum + getNode().GetTotal()};
}

void BrenloProgressBar::setValueAndLimits(const ValueAndLimits& range)
{
    // This return comes before mMinimum is written, so the minimum still fits the amount and total
    // in the node.
    if (!getEnabled())
        return;
    mMinimum = range.minimum;
    getNode().SetProgress(range.value - range.minimum, range.maximum - range.minimum);
}

std::unique_ptr<UIWidget> createBrenloProgressBar(ElementBase& element, void* hostNode)
{
    return createControl<BrenloProgressBar>(element, hostNode);
}

} // namespace Quorvel
