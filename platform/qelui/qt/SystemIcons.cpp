/*
 * Paints message icons as vector shapes into a transparent image. DrawSystemIcon picks the pixel
 * density and sets up the painter; Draw then lays down a coloured disc or triangle and puts a
 * light or dark mark over it, all in the same 32 by 32 coordinates whatever the density.
 */
#include "qelui/qt/SystemIcons.h"

#include <QGuiApplication>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace qelui::qt {

namespace {

using penrake::SystemIcon;

// Halving a picture loses nothing of its smooth edges, so it also suits a plain screen.
constexpr int kLeastDensity = 2;

// All coordinates lie on a grid of kSystemIconSize.
constexpr QRectF kDisc(1, 1, 30, 30);
// The round outline of kCornerWidth adds 2 on each side, so the painted triangle covers about 1 to
// 31 across and 2 to 29 down.
constexpr QPointF kTriangle[] = {{16, 4}, {29, 27}, {3, 27}};
constexpr qreal kCornerWidth = 4;
constexpr qreal kMarkWidth = 3.5;
constexpr qreal kDotRadius = 2.25;

// The top byte is zero, yet these colours paint opaque, since QColor ignores the alpha of a QRgb.
constexpr QRgb kRed = 0xD93A32;
constexpr QRgb kAmber = 0xF5B820;
constexpr QRgb kBlue = 0x2478D4;
constexpr QRgb kDarkMark = 0x2B2410;
constexpr QRgb kLightMark = 0xFFFFFF;

QPen RoundPen(QRgb color, qreal width)
{
    return {QColor(color), width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

void DrawDisc(QPainter& painter, QRgb color)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(color));
    painter.drawEllipse(kDisc);
}

void DrawTriangle(QPainter& painter, QRgb color)
{
    painter.setPen(RoundPen(color, kCornerWidth));
    painter.setBrush(QColor(color));
    painter.drawPolygon(kTriangle, std::size(kTriangle));
}

QPainterPath Line(QPointF from, QPointF to)
{
    QPainterPath path(from);
    path.lineTo(to);
    return path;
}

// The stroke's round end reaches 18.25 + 1.75 = 20, and the dot centred at 24 begins at 21.75, so
// a gap stays between them.
QPainterPath Hook()
{
    QPainterPath path({11.5, 12});
    path.cubicTo({11.5, 6.5}, {20.5, 6.5}, {20.5, 12});
    path.cubicTo({20.5, 15.25}, {16, 15}, {16, 18.25});
    return path;
}

void DrawMark(QPainter& painter, QRgb color, const QPainterPath& stroke, std::optional<QPointF> dot = {})
{
    painter.strokePath(stroke, RoundPen(color, kMarkWidth));
    if (!dot)
        return;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(color));
    painter.drawEllipse(*dot, kDotRadius, kDotRadius);
}

void Draw(QPainter& painter, SystemIcon icon)
{
    switch (icon) {
    case SystemIcon::Error:
        DrawDisc(painter, kRed);
        DrawMark(painter, kLightMark, Line({11, 11}, {21, 21}));
        return DrawMark(painter, kLightMark, Line({21, 11}, {11, 21}));
    case SystemIcon::Warning:
        DrawTriangle(painter, kAmber);
        return DrawMark(painter, kDarkMark, Line({16, 11}, {16, 18}), QPointF(16, 24));
    case SystemIcon::Information:
        DrawDisc(painter, kBlue);
        return DrawMark(painter, kLightMark, Line({16, 15.5}, {16, 23}), QPointF(16, 9.5));
    case SystemIcon::Question:
        DrawDisc(painter, kBlue);
        return DrawMark(painter, kLightMark, Hook(), QPointF(16, 24));
    }
}

} // namespace

QImage DrawSystemIcon(SystemIcon icon)
{
    // Rounds up: a ratio of 2.25 gives 3, so 96 by 96 pixels, while a ratio of 1 still gives 64 by
    // 64.
    const int density = std::max(kLeastDensity, qCeil(qGuiApp->devicePixelRatio()));
    QImage image(QSize(kSystemIconSize, kSystemIconSize) * density, QImage::Format_ARGB32_Premultiplied);
    // Set before the painter begins, so that it scales the 32-unit grid to all the pixels.
    image.setDevicePixelRatio(density);
    image.fill(Qt::transparent);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    Draw(painter, icon);
    painter.end();
    return image;
}

} // namespace qelui::qt
