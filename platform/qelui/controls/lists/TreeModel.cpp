/*
 * Answers Qt's questions straight from the rows: an index carries the pointer to its row, and the
 * position, parent and children are read from that row. An index is therefore good only as long as
 * its row stays where it is, and `SetRows` has to be called with null before the rows change.
 */
#include "qelui/controls/lists/TreeModel.h"

namespace qelui::qt {

void TreeModel::SetRows(const Row::ChildRows* rows)
{
    beginResetModel();
    mRows = rows;
    endResetModel();
}

void TreeModel::SetColumnCount(int count)
{
    beginResetModel();
    mColumnCount = count;
    endResetModel();
}

void TreeModel::SetTitles(QStringList titles)
{
    mTitles = std::move(titles);
    Q_EMIT headerDataChanged(Qt::Horizontal, 0, mColumnCount - 1);
}

QModelIndex TreeModel::IndexOf(const Row* row, int column) const
{
    return row ? createIndex(row->GetIndex(), column, row) : QModelIndex();
}

const TreeModel::Row::ChildRows& TreeModel::GetRowsBelow(const QModelIndex& parent) const
{
    static const Row::ChildRows kNone;
    // By Qt's convention only the first column has children; otherwise each further column would
    // present the same rows again.
    if (!mRows || parent.column() > 0)
        return kNone;
    return parent.isValid() ? RowOf(parent)->GetChildRows() : *mRows;
}

QModelIndex TreeModel::index(int row, int column, const QModelIndex& parent) const
{
    const bool exists = row >= 0 && row < rowCount(parent) && column >= 0 && column < mColumnCount;
    // The bounds are checked first, since `GetRowsBelow` is subscripted without a check.
    return exists ? createIndex(row, column, GetRowsBelow(parent)[row]) : QModelIndex();
}

QModelIndex TreeModel::parent(const QModelIndex& index) const
{
    return IndexOf(index.isValid() ? RowOf(index)->GetParentRow() : nullptr);
}

int TreeModel::rowCount(const QModelIndex& parent) const
{
    return static_cast<int>(GetRowsBelow(parent).size());
}

Qt::ItemFlags TreeModel::flags(const QModelIndex& index) const
{
    // An invalid index carries a null pointer, so it gets no flags, just as a disabled row does.
    const Row* row = RowOf(index);
    return row && row->IsEnabled() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

// The delegate does not need the text; screen readers and the search by typing do.
QVariant TreeModel::data(const QModelIndex& index, int role) const
{
    return index.isValid() && role == Qt::DisplayRole ? mTextOf(index) : QVariant();
}

QVariant TreeModel::headerData(int section, Qt::Orientation, int role) const
{
    return role == Qt::DisplayRole ? mTitles.value(section) : QVariant();
}

} // namespace qelui::qt
