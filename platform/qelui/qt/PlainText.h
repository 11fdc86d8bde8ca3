#pragma once

#include "qelui/penrake/Penrake.h"

#include <QString>

namespace qelui::qt {

/// The text with a line feed for each line end, the only kind that Qt breaks at.
QELUI_API QString ToPlainLines(WideStringView text);

QELUI_API Qt::Alignment ToQAlignment(penrake::TextAlignment alignment);

/// Shortens a text that is wider than `width` with an ellipsis.
QELUI_API QString Truncate(
    const QString& text, const QFont& font, penrake::TextTruncation truncation, double width);

} // namespace qelui::qt
