#pragma once

#include "qelui/controls/lists/UI_MultiColumnTreeRow.h"

#include <QAbstractItemModel>

namespace qelui::qt {

/// Presents the rows of a `UI_MultiColumnTree` to Qt, without copying them. It is empty while they change.
class TreeModel : public QAbstractItemModel {
public:
    using Row = controls::UI_MultiColumnTreeRow;
    using TextFunction = std::function<QString(const QModelIndex&)>;

    explicit TreeModel(TextFunction textOf)
        : mTextOf(std::move(textOf))
    {
    }

    /// Null presents no rows. Either way, all indexes become invalid.
    void SetRows(const Row::ChildRows* rows);
    bool HasRows() const { return mRows != nullptr; }
    void SetColumnCount(int count);
    void SetTitles(QStringList titles);

    /// A null row and an invalid index stand for each other.
    static Row* RowOf(const QModelIndex& index) { return static_cast<Row*>(index.internalPointer()); }
    QModelIndex IndexOf(const Row* row, int column = 0) const;

    QModelIndex index(int row, int column, const QModelIndex& parent) const override;
    QModelIndex parent(const QModelIndex& index) const override;
    int rowCount(const QModelIndex& parent) const override;
    int columnCount(const QModelIndex&) const override { return mColumnCount; }
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const Row::ChildRows& GetRowsBelow(const QModelIndex& parent) const;

    TextFunction mTextOf;
    const Row::ChildRows* mRows = nullptr;
    QStringList mTitles;
    int mColumnCount = 1;
};

} // namespace qelui::qt
