#pragma once

#include "qelui/controls/lists/CellContent.h"

class QPainter;
class QStyleOptionViewItem;

namespace qelui::qt {

/// For an item delegate: paints the highlight and then the content, each part centred vertically.
/// `textMargin` is left free before the text, which is shortened to fit.
void PaintCell(QPainter& painter, const QStyleOptionViewItem& option, const controls::CellContent& content,
    int textMargin);

} // namespace qelui::qt
