/*
 * Draws each row of the pop-up from the entry that the node has at that index, and gives all rows
 * the same height. The combo box is the delegate's parent, and the node is found through it at
 * each call; without a node nothing is painted.
 */
#include "qelui/controls/popup/PopupDelegate.h"

#include "qelui/controls/lists/CellPainting.h"
#include "qelui/controls/popup/UI_PopupListBox.h"
#include "qelui/qt/NodeBridge.h"

#include <QComboBox>
#include <QPainter>

namespace qelui::qt {

namespace {

using controls::PictureState;
using controls::PictureStates;
using controls::UI_PopupListBox;

// Qt adds up the heights of all rows in an int.
constexpr int kMaxRowHeight = 2048;

void PaintDivider(QPainter& painter, const QStyleOptionViewItem& option)
{
    const QRect row = option.rect.adjusted(UI_PopupListBox::kTextMargin, 0, -UI_PopupListBox::kTextMargin, 0);
    painter.fillRect(row.left(), row.center().y(), row.width(), 1, option.palette.mid());
}

} // namespace

PopupDelegate::PopupDelegate(QComboBox& comboBox)
    : QAbstractItemDelegate(&comboBox)
{
}

int PopupDelegate::GetRowHeight() const
{
    const auto* node = NodeOf<UI_PopupListBox>(*parent());
    // A missing node or a height of 0 gives 1, and 5000 gives 2048. A million rows of that height
    // take 2048000000 pixels, which an int still holds.
    return std::clamp(node ? node->GetRowHeight() : 0, 1, kMaxRowHeight);
}

void PopupDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const auto* node = NodeOf<UI_PopupListBox>(*parent());
    const controls::UI_ListBoxItem* item = node ? node->GetItem(index.row()) : nullptr;
    if (!item)
        return;
    if (item->IsDivider())
        return PaintDivider(*painter, option);

    PictureStates states;
    // Tested before the mouse, so that an entry which cannot be chosen does not light up under it.
    if (!item->IsSelectable())
        states = PictureState::Disabled;
    else if (option.state & QStyle::State_MouseOver)
        states = PictureState::Rollover;

    QStyleOptionViewItem row = option;
    row.showDecorationSelected = true;
    PaintCell(*painter, row, node->GetContent(*item, states), UI_PopupListBox::kTextMargin);
}

QSize PopupDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    // Only the height counts, as the list view stretches its rows to its own width.
    return {1, GetRowHeight()};
}

} // namespace qelui::qt
