/*
 * Builds a horizontal slider on top of the shared range control and gives it its line and page
 * sizes.
 */
#include "backend/widgets/values/BrenloSlider.h"

#include "qelui/controls/UI_Slider.h"

namespace Quorvel {

namespace {

// Both steps are constants set once in the constructor; they do not scale with the slider's range.
constexpr double kLineSize = 1;
constexpr double kPageSize = 20;

} // namespace

BrenloSlider::BrenloSlider(ElementBase& element)
    : BrenloRangeControl(element,
        qelui::MakeRef<qelui::controls::UI_Slider>(
            qelui::controls::Orientation::Horizontal, nodeParentOf(element)))
{
    getNode().SetLineSize(kLineSize);
    getNode().SetPageSize(kPageSize);
}

std::unique_ptr<UIWidget> createBrenloSlider(ElementBase& element, void* hostNode)
{
    return createControl<BrenloSlider>(element, hostNode);
}

} // namespace Quorvel
