#pragma once

#include <QAbstractItemDelegate>

class QComboBox;

namespace qelui::qt {

/// Paints the rows in the pop-up of a `UI_PopupListBox`.
class PopupDelegate : public QAbstractItemDelegate {
public:
    /// The node's widget becomes the owner.
    explicit PopupDelegate(QComboBox& comboBox);

    /// The node's row height, within what a list can show.
    int GetRowHeight() const;

    void paint(
        QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

} // namespace qelui::qt
