/*
 * Turns rectangles, paths, images and text into calls on a `QPainter`, which is either passed in
 * or made for a widget at the first drawing. The drawing methods reach it through `GetPainter`, so
 * its state is saved and prepared before anything is drawn. Rectangles and single lines are
 * recognised from their steps and take quicker or sharper routes; other paths are rebuilt as a
 * `QPainterPath`.
 */
#include "qelui/penrake/Penrake.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/PlainText.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

namespace qelui::penrake {

namespace {

using Verb = Path::Verb;
using Steps = std::span<const Path::Step>;

// Wider lines cover any window, and Qt's stroker slows to a halt on them.
constexpr float kWidestLine = 32768;

// Reads the step after `index` too, so `index` must be that of a `Rectangle` step, whose operand
// holds the size.
RectF RectAt(Steps steps, size_t index)
{
    return {steps[index].point.x, steps[index].point.y, steps[index + 1].point.x, steps[index + 1].point.y};
}

bool IsOneRectangle(Steps steps)
{
    return steps.size() == 2 && steps[0].verb == Verb::Rectangle;
}

bool IsOneLine(Steps steps)
{
    return steps.size() == 2 && steps[0].verb == Verb::MoveTo && steps[1].verb == Verb::LineTo;
}

QPainterPath ToQPainterPath(Steps steps)
{
    QPainterPath path;
    // A new `QPainterPath` uses the odd-even rule, which would leave holes where shapes overlap.
    path.setFillRule(Qt::WindingFill);
    const auto point = [steps](size_t index) { return qt::ToQPointF(steps[index].point); };
    for (size_t index = 0; index < steps.size(); ++index) {
        switch (steps[index].verb) {
        case Verb::MoveTo:
            path.moveTo(point(index));
            break;
        case Verb::LineTo:
            path.lineTo(point(index));
            break;
        case Verb::CurveTo:
            path.cubicTo(point(index), point(index + 1), point(index + 2));
            break;
        case Verb::Rectangle:
            path.addRect(qt::ToQRectF(RectAt(steps, index)));
            break;
        case Verb::Close:
            path.closeSubpath();
            break;
        // The verb before has already read these points by looking ahead, so the loop passes over
        // them.
        case Verb::Operand:
            break;
        }
    }
    return path;
}

// Beyond this a float holds no fraction, and QRect's ends may no longer fit an int.
constexpr qreal kLargestWhole = 1 << 24;

bool IsWhole(qreal value)
{
    // NaN fails the first comparison and infinity exceeds the limit, so neither counts as whole.
    return std::abs(value) <= kLargestWhole && std::trunc(value) == value;
}

// Tested number by number: comparing rectangles is fuzzy, and costs more than filling a small one.
bool IsWhole(const QRectF& rect)
{
    return IsWhole(rect.x()) && IsWhole(rect.y()) && IsWhole(rect.width()) && IsWhole(rect.height());
}

// Qt's stroker of thin lines leaves the corners of a rectangle pale.
void FillOutline(QPainter& painter, const QRect& rect, const QColor& color)
{
    // For a rectangle at (0, 0) of 10 by 5, the rows at y 0 and 5 are 11 wide and the sides are 4
    // high from y 1. No pixel is filled twice, which would show as darker corners in a translucent
    // colour.
    painter.fillRect(rect.x(), rect.y(), rect.width() + 1, 1, color);
    painter.fillRect(rect.x(), rect.y() + rect.height(), rect.width() + 1, 1, color);
    painter.fillRect(rect.x(), rect.y() + 1, 1, rect.height() - 1, color);
    painter.fillRect(rect.x() + rect.width(), rect.y() + 1, 1, rect.height() - 1, color);
}

} // namespace

Penrake::Penrake(QPainter& painter)
    : mPainter(&painter)
{
    Prepare();
}

Penrake::Penrake(QWidget& surface)
    : mSurface(&surface)
{
}

Penrake::~Penrake()
{
    // Null when nothing was drawn on a widget. A painter made here is still alive, since
    // `mOwnPainter` is destroyed after this body.
    if (mPainter)
        mPainter->restore();
}

QPainter& Penrake::GetPainter()
{
    if (!mPainter) {
        mOwnPainter = std::make_unique<QPainter>(mSurface);
        mPainter = mOwnPainter.get();
        Prepare();
    }
    return *mPainter;
}

void Penrake::Prepare()
{
    // Paired with the `restore` in the destructor; `mPainter` must be set by now.
    mPainter->save();
    mPainter->setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    mPainter->setBrush(Qt::NoBrush);
}

void Penrake::FillRect(const RectF& rect, const ColorRGBA& color)
{
    // Whole pixels need no smoothing, and Qt fills them several times faster.
    const QRectF exact = qt::ToQRectF(rect).normalized();
    if (IsWhole(exact))
        GetPainter().fillRect(exact.toRect(), qt::ToQColor(color));
    else
        GetPainter().fillRect(exact, qt::ToQColor(color));
}

void Penrake::FillPath(const Path& path, const ColorRGBA& color)
{
    const Steps steps = path.GetSteps();
    if (IsOneRectangle(steps))
        FillRect(RectAt(steps, 0), color);
    else
        GetPainter().fillPath(ToQPainterPath(steps), qt::ToQColor(color));
}

// A width of 40000 is cut to 32768, and a negative or NaN one becomes 0.
void Penrake::StrokePath(const Path& path, const Pen& pen)
{
    // A width of 0 is Qt's thinnest line.
    const double width = pen.width > 0 ? std::min(pen.width, kWidestLine) : 0;
    const QColor color = qt::ToQColor(pen.color);
    const Steps steps = path.GetSteps();
    if (width == 1 && IsOneRectangle(steps)) {
        // An empty or negative size would give the bars of `FillOutline` wrong lengths, so it goes
        // on to the general drawing below.
        if (const QRectF rect = qt::ToQRectF(RectAt(steps, 0)); !rect.isEmpty() && IsWhole(rect))
            return FillOutline(GetPainter(), rect.toRect(), color);
    }

    QPainter& painter = GetPainter();
    // The pen is replaced only when it differs. The cap has to be compared as well, because
    // `DrawString` leaves a square-capped pen that may match in width and colour.
    if (const QPen& used = painter.pen();
        used.widthF() != width || used.color() != color || used.capStyle() != Qt::FlatCap)
        painter.setPen(QPen(color, width, Qt::SolidLine, Qt::FlatCap, Qt::SvgMiterJoin));

    // A line of odd width is sharp only when it runs through the middle of its pixels.
    const double shift = width == 0 || std::lround(width) % 2 != 0 ? 0.5 : 0.0;
    // Widths 1 and 3 shift by half a pixel, width 2 not at all; 1.4 rounds to 1 and shifts too.
    const QPointF offset(shift, shift);
    if (IsOneLine(steps))
        painter.drawLine(qt::ToQPointF(steps[0].point) + offset, qt::ToQPointF(steps[1].point) + offset);
    else
        painter.drawPath(ToQPainterPath(steps).translated(offset));
}

void Penrake::DrawImage(const ImageInterface& image, const RectF& rect)
{
    GetPainter().drawImage(qt::ToQRectF(rect), image.GetQImage());
}

void Penrake::DrawString(WideStringView text, const FontInterface& font, const ColorRGBA& color,
    const RectF& rect, TextAlignment alignment, TextTruncation truncation)
{
    const QRectF box = qt::ToQRectF(rect);
    QPainter& painter = GetPainter();
    painter.setFont(font.GetQFont());
    painter.setPen(qt::ToQColor(color));
    // Truncation is given only the width of the box, so lines may still pass its bottom;
    // `TextDontClip` keeps them visible.
    painter.drawText(box, Qt::AlignTop | Qt::TextDontClip | qt::ToQAlignment(alignment),
        qt::Truncate(qt::ToPlainLines(text), font.GetQFont(), truncation, box.width()));
}

} // namespace qelui::penrake
