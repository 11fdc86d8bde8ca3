#include "qelui/qt/PlainText.h"

#include "qelui/qt/Conversions.h"

#include <QFontMetricsF>

namespace qelui::qt {

QString ToPlainLines(WideStringView text)
{
    return ToQString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
}

Qt::Alignment ToQAlignment(penrake::TextAlignment alignment)
{
    using enum penrake::TextAlignment;
    if (alignment == Center)
        return Qt::AlignHCenter;
    return Qt::AlignAbsolute | (alignment == Right ? Qt::AlignRight : Qt::AlignLeft);
}

QString Truncate(const QString& text, const QFont& font, penrake::TextTruncation truncation, double width)
{
    using enum penrake::TextTruncation;
    const QFontMetricsF metrics(font);
    if (truncation == None || metrics.horizontalAdvance(text) <= width)
        return text;
    return metrics.elidedText(text, truncation == End ? Qt::ElideRight : Qt::ElideMiddle, width);
}

} // namespace qelui::qt
