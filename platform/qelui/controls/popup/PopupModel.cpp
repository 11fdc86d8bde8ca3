/*
 * Stores the entries in order and numbers them lazily. Insert and Remove only lower mNumbered to
 * the place of the change, and IndexOf moves it up again when an entry is not where its number
 * says.
 */
#include "qelui/controls/popup/PopupModel.h"

namespace qelui::qt {

void PopupModel::Insert(Item& item, int index)
{
    beginInsertRows({}, index, index);
    mItems.insert(static_cast<std::size_t>(index), &item);
    item.mIndex = index;
    mNumbered = std::min(mNumbered, index);
    endInsertRows();
}

void PopupModel::Remove(const Item& item)
{
    // Asked for before the entry is erased, since IndexOf relies on finding it.
    const int index = IndexOf(item);
    beginRemoveRows({}, index, index);
    mItems.erase(static_cast<std::size_t>(index));
    mNumbered = std::min(mNumbered, index);
    endRemoveRows();
}

PopupModel::Item* PopupModel::ItemAt(int index) const
{
    return index >= 0 && index < std::ssize(mItems) ? mItems[index] : nullptr;
}

int PopupModel::IndexOf(const Item& item) const
{
    // After X is inserted into A, B, C, D at 1, C still has 2 and finds B there. X, B and C are
    // renumbered to 1, 2 and 3, and D is left for later.
    for (; ItemAt(item.mIndex) != &item; ++mNumbered)
        mItems[mNumbered]->mIndex = mNumbered;
    return item.mIndex;
}

int PopupModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(mItems.size());
}

Qt::ItemFlags PopupModel::flags(const QModelIndex& index) const
{
    const Item* item = ItemAt(index.row());
    return item && item->IsSelectable() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::ItemFlags();
}

QVariant PopupModel::data(const QModelIndex& index, int role) const
{
    const Item* item = ItemAt(index.row());
    if (!item)
        return {};
    if (item->IsDivider())
        return role == Qt::AccessibleDescriptionRole ? QStringLiteral("separator") : QVariant();
    return role == Qt::DisplayRole ? mTextOf(*item) : QVariant();
}

} // namespace qelui::qt
