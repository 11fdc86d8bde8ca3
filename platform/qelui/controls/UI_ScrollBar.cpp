#include "qelui/controls/UI_ScrollBar.h"

#include "qelui/qt/ReportingMouse.h"

#include <QPainter>
#include <QScrollBar>

namespace qelui::controls {

namespace {

/// A line one pixel wide covers whole pixels when it runs through their middle.
constexpr qreal kHalfPixel = 0.5;

// The style leaves a scroll bar's outline to the view that it usually lies in.
class ScrollBar : public qt::ReportingMouse<QScrollBar> {
public:
    using ReportingMouse::ReportingMouse;

private:
    void paintEvent(QPaintEvent* event) override
    {
        QScrollBar::paintEvent(event);
        QPainter painter(this);
        painter.setPen(palette().color(hasFocus() ? QPalette::Highlight : QPalette::Mid));
        painter.drawRect(QRectF(rect()).adjusted(kHalfPixel, kHalfPixel, -kHalfPixel, -kHalfPixel));
    }
};

} // namespace

UI_ScrollBar::UI_ScrollBar(Orientation orientation, ui::UI_Container* parent)
    : UI_SliderT(std::make_unique<ScrollBar>(WidgetParentFor(parent)), orientation, parent)
{
}

} // namespace qelui::controls
