/*
 * Paints one cell of a list from left to right within a rectangle that shrinks on the way: the
 * check box and the picture each take their part off its left side, and the text gets what
 * remains. The style's panel goes first, as the rest is painted over it.
 */
#include "qelui/controls/lists/CellPainting.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/PlainText.h"

#include <QPainter>
#include <QStyleOption>
#include <QWidget>

namespace qelui::qt {

namespace {

using controls::CellContent;

// Moves the left edge of `room` past the gap and the part, so the next call goes on where this one
// ended. In a room from x = 0, a check box lies at 2 and leaves a room from 16, where a picture
// would start at 18.
QRect TakeFromLeft(QRect& room, QSize size)
{
    room.setLeft(room.left() + CellContent::kGap);
    const QRect taken = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignLeft | Qt::AlignVCenter, size, room);
    room.setLeft(room.left() + size.width());
    return taken;
}

// The box takes the colours of a check box in the row's window. With the list's own, the style fills it with
// the colour of the row, and its frame is lost on a dark one.
void PaintCheckBox(QPainter& painter, QStyleOptionViewItem box, bool checked, QRect& room)
{
    box.rect = TakeFromLeft(room, {CellContent::kCheckSize, CellContent::kCheckSize});
    box.state = (box.state & QStyle::State_Enabled) | (checked ? QStyle::State_On : QStyle::State_Off);
    // The window's palette comes with a current group of its own, so the row's is put back
    // afterwards; a disabled row keeps a disabled box.
    const QPalette::ColorGroup group = box.palette.currentColorGroup();
    box.palette = box.widget->window()->palette();
    box.palette.setCurrentColorGroup(group);
    box.widget->style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, &painter, box.widget);
}

void PaintText(QPainter& painter, const QStyleOptionViewItem& option, WideStringView text, const QRect& room)
{
    const bool enabled = option.state & QStyle::State_Enabled;
    const bool highlighted = option.state & QStyle::State_Selected;
    painter.setFont(option.font);
    painter.setPen(option.palette.color(enabled ? QPalette::Active : QPalette::Disabled,
        highlighted ? QPalette::HighlightedText : QPalette::Text));
    painter.drawText(room, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
        Truncate(ToQString(text), option.font, penrake::TextTruncation::End, room.width()));
}

} // namespace

void PaintCell(
    QPainter& painter, const QStyleOptionViewItem& option, const CellContent& content, int textMargin)
{
    painter.save();
    // Pictures are not scaled down, so one that is larger than the cell has to be cut off here.
    // Intersecting keeps the clip that the painter already had.
    painter.setClipRect(option.rect, Qt::IntersectClip);
    option.widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &option, &painter, option.widget);

    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    QRect room = option.rect;
    if (content.checked)
        PaintCheckBox(painter, option, *content.checked, room);
    if (const auto& picture = content.picture)
        painter.drawImage(
            TakeFromLeft(room, {picture->GetWidth(), picture->GetHeight()}), picture->GetQImage());
    PaintText(painter, option, content.text, room.adjusted(textMargin, 0, 0, 0));
    painter.restore();
}

} // namespace qelui::qt
