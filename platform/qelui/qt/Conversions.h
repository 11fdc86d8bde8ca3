#pragma once

#include "qelcore/geom/Coordinate.h"
#include "qelui/Basics.h"
#include "qelui/penrake/ColorRGBA.h"

#include <QColor>
#include <QRectF>
#include <QString>

/// The glue between the nodes and Qt. Only code that links Qt itself can include the headers of this folder.
namespace qelui::qt {

inline QString ToQString(WideStringView text)
{
    return QStringView(text.data(), static_cast<qsizetype>(text.size())).toString();
}

inline WideString ToWideString(const QString& text)
{
    return text.toStdU16String();
}

/// For the places where Qt would take an ampersand for a mnemonic marker.
inline QString EscapeAmpersands(QString text)
{
    return text.replace(u'&', QStringLiteral("&&"));
}

/// For window titles, in which Qt would take "[*]" for a placeholder.
inline QString ToWindowTitle(WideStringView text)
{
    return ToQString(text).replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
}

/// Brings any number into the range from 0 to 1. NaN becomes 0.
template <std::floating_point Number>
Number ClampToUnit(Number value)
{
    return value > 0 ? std::min<Number>(value, 1) : 0;
}

/// The share that `part` has of `whole`, in `steps` equal steps. Takes any numbers.
inline int ToSteps(double part, double whole, int steps)
{
    const double share = whole > 0 ? part / whole : 0;
    return share > 0 ? qRound(std::min(share, 1.0) * steps) : 0;
}

inline QColor ToQColor(const penrake::ColorRGBA& color)
{
    return QColor::fromRgbF(
        ClampToUnit(color.red), ClampToUnit(color.green), ClampToUnit(color.blue), ClampToUnit(color.alpha));
}

inline QPointF ToQPointF(PointF point)
{
    return {qelcore::geom::ClampCoordinate(point.x), qelcore::geom::ClampCoordinate(point.y)};
}

inline PointF ToPointF(QPointF point)
{
    return {static_cast<float>(point.x()), static_cast<float>(point.y())};
}

inline QRectF ToQRectF(const RectF& rect)
{
    const QPointF size = ToQPointF({rect.width, rect.height});
    return {ToQPointF({rect.x, rect.y}), QSizeF(size.x(), size.y())};
}

/// Truncates, and makes a negative width or height 0.
inline QRect ToQRect(const RectF& rect)
{
    using qelcore::geom::TruncateCoordinate;
    return {TruncateCoordinate(rect.x), TruncateCoordinate(rect.y),
        std::max(0, TruncateCoordinate(rect.width)), std::max(0, TruncateCoordinate(rect.height))};
}

inline Rect ToRect(const QRect& rect)
{
    return {rect.x(), rect.y(), rect.width(), rect.height()};
}

inline RectF ToRectF(const Rect& rect)
{
    return {static_cast<float>(rect.x), static_cast<float>(rect.y), static_cast<float>(rect.width),
        static_cast<float>(rect.height)};
}

inline RectF ToRectF(const QRect& rect)
{
    return ToRectF(ToRect(rect));
}

} // namespace qelui::qt
