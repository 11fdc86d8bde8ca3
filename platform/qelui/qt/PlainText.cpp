/*
 * Prepares text for Qt: unifies line ends, translates alignments and shortens what is too wide,
 * measuring long texts by their two ends only.
 */
#include "qelui/qt/PlainText.h"

#include "qelui/qt/Conversions.h"

#include <QFontMetricsF>

namespace qelui::qt {

namespace {

/// Shaping megabytes takes seconds, and only the two ends of a truncated text can show.
QString WithoutFarMiddle(const QString& text)
{
    constexpr qsizetype kMoreThanAScreenShows = 8192;
    // Up to 16384 characters come back whole, so the two halves never overlap.
    if (text.size() <= 2 * kMoreThanAScreenShows)
        return text;
    return text.left(kMoreThanAScreenShows) + text.right(kMoreThanAScreenShows);
}

} // namespace

QString ToPlainLines(WideStringView text)
{
    // Pairs go first; otherwise each would become two line feeds.
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

Qt::Alignment ToQAlignment(penrake::TextAlignment alignment)
{
    using enum penrake::TextAlignment;
    if (alignment == Center)
        return Qt::AlignHCenter;
    // Without AlignAbsolute, Qt would swap left and right in a right-to-left layout.
    return Qt::AlignAbsolute | (alignment == Right ? Qt::AlignRight : Qt::AlignLeft);
}

QString Truncate(const QString& text, const QFont& font, penrake::TextTruncation truncation, double width)
{
    using enum penrake::TextTruncation;
    const QFontMetricsF metrics(font);
    const QString ends = WithoutFarMiddle(text);
    if (truncation == None || metrics.horizontalAdvance(ends) <= width)
        return text;
    return metrics.elidedText(ends, truncation == End ? Qt::ElideRight : Qt::ElideMiddle, width);
}

} // namespace qelui::qt
