#include "qelui/controls/UI_ScrollBar.h"

#include "qelui/qt/ReportingMouse.h"

#include <QScrollBar>

namespace qelui::controls {

UI_ScrollBar::UI_ScrollBar(Orientation orientation)
    : UI_SliderT(std::make_unique<qt::ReportingMouse<QScrollBar>>(), orientation)
{
}

} // namespace qelui::controls
