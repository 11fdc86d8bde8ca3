/*
 * Draws a rounded line around the control, with an optional gap for a title. The setters store the
 * inset and the gap in the box and ask for a repaint, and paintEvent reads them.
 */
#include "qelui/controls/containers/UI_OutlineBox.h"

#include "qelui/qt/Conversions.h"

#include <QGroupBox>
#include <QPainter>

namespace qelui::controls {

namespace {

constexpr double kCornerRadius = 2.5;
// A line one pixel wide is centred on its path: with a top inset of 8 it runs at 8.5 and fills
// pixel row 8.
constexpr double kHalfLine = 0.5;

// The style would put a title above the frame instead of into it.
class Box : public QGroupBox {
public:
    using QGroupBox::QGroupBox;

    int topInset = 0;
    QRect gap;

private:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // Taking the gap out of the clip leaves the path itself whole; an empty gap hides nothing.
        painter.setClipRegion(QRegion(rect()) - gap);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRoundedRect(
            QRectF(rect()).adjusted(kHalfLine, topInset + kHalfLine, -kHalfLine, -kHalfLine), kCornerRadius,
            kCornerRadius);
    }
};

} // namespace

UI_OutlineBox::UI_OutlineBox(ui::UI_Container* parent)
    : UI_ControlView(std::make_unique<Box>(WidgetParentFor(parent)), parent)
{
}

void UI_OutlineBox::SetTopInset(int inset)
{
    GetWidgetAs<Box>().topInset = inset;
    UI_Invalidate();
}

void UI_OutlineBox::SetClipRect(const RectF& gap)
{
    GetWidgetAs<Box>().gap = qt::ToQRect(gap);
    UI_Invalidate();
}

void UI_OutlineBox::SetName(WideStringView name)
{
    GetWidget().setAccessibleName(qt::ToQString(name));
}

} // namespace qelui::controls
