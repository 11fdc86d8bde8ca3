#pragma once

#include "qelcore/utility/TwoEndedVector.h"
#include "qelui/controls/popup/UI_ListBoxItem.h"

#include <QAbstractListModel>

namespace qelui::qt {

/// Keeps the order of the entries of a `UI_PopupListBox`, and presents them to Qt.
class PopupModel : public QAbstractListModel {
public:
    using Item = controls::UI_ListBoxItem;
    using TextFunction = std::function<QString(const Item&)>;

    explicit PopupModel(TextFunction textOf)
        : mTextOf(std::move(textOf))
    {
    }

    void Insert(Item& item, int index);
    void Remove(const Item& item);

    /// Null out of range.
    Item* ItemAt(int index) const;

    /// The entry must be in the model. Entries that have moved are renumbered only as far as is needed.
    int IndexOf(const Item& item) const;

    int rowCount(const QModelIndex& parent) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    TextFunction mTextOf;
    qelcore::utility::TwoEndedVector<Item*> mItems;
    /// How many entries, from the first on, are sure to know their index.
    mutable int mNumbered = 0;
};

} // namespace qelui::qt
