#include "qelui/controls/UI_Slider.h"

#include "qelui/qt/ReportingMouse.h"

#include <QSlider>

namespace qelui::controls {

UI_Slider::UI_Slider(Orientation orientation)
    : UI_SliderT(std::make_unique<qt::ReportingMouse<QSlider>>(), orientation)
{
}

} // namespace qelui::controls
