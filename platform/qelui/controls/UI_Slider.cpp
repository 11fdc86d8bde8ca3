/*
 * Hands the shared slider logic a plain Qt slider that also tells it about the mouse button.
 */
#include "qelui/controls/UI_Slider.h"

#include "qelui/qt/ReportingMouse.h"

#include <QSlider>

namespace qelui::controls {

UI_Slider::UI_Slider(Orientation orientation, ui::UI_Container* parent)
    : UI_SliderT(std::make_unique<qt::ReportingMouse<QSlider>>(WidgetParentFor(parent)), orientation, parent)
{
}

} // namespace qelui::controls
