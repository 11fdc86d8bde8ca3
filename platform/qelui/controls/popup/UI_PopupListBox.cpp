/*
 * Joins the client's entries to the combo box: the model holds their order, and mSelected holds
 * the choice. Qt's current index merely follows mSelected, and is set again wherever Qt may have
 * moved it by itself. Only TakeChoice, which runs when the user picks an entry, reports a change.
 */
#include "qelui/controls/popup/UI_PopupListBox.h"

#include "qelui/controls/popup/ComboBox.h"

#include <QAbstractItemView>

namespace qelui::controls {

UI_PopupListBox::UI_PopupListBox()
    : UI_ControlView(std::make_unique<qt::ComboBox>())
{
    GetComboBox().SetUpList();
    QObject::connect(
        &GetComboBox(), &QComboBox::activated, GetSignalContext(), [this](int index) { TakeChoice(index); });
}

UI_PopupListBox::~UI_PopupListBox()
{
    // Entries belong to the client and may live on, so each is unlinked and will not call this
    // list later. Going from the end spares moving the others.
    while (CountItems() > 0)
        RemoveItem(*GetItem(CountItems() - 1));
}

qt::ComboBox& UI_PopupListBox::GetComboBox() const
{
    return GetWidgetAs<qt::ComboBox>();
}

void UI_PopupListBox::InsertItem(UI_ListBoxItem& item, int index)
{
    item.mList = this;
    GetComboBox().GetModel().Insert(item, std::clamp(index, 0, CountItems()));
    // Qt makes the first entry put into an empty combo box the current one, which is undone here.
    ShowSelection();
}

void UI_PopupListBox::RemoveItem(UI_ListBoxItem& item)
{
    if (item.mList != this)
        return;
    // Done while the entry is still in the model, so that Qt does not pick a neighbour in its
    // place.
    if (mSelected == &item)
        SelectItem(nullptr);
    // A highlight that moved on from the entry would have the whole list laid out again.
    GetComboBox().view()->selectionModel()->clear();
    GetComboBox().GetModel().Remove(item);
    item.mList = nullptr;
    ShowSelection();
}

int UI_PopupListBox::CountItems() const
{
    return GetComboBox().GetModel().rowCount({});
}

UI_ListBoxItem* UI_PopupListBox::GetItem(int index) const
{
    return GetComboBox().GetModel().ItemAt(index);
}

int UI_PopupListBox::GetIndexOf(const UI_ListBoxItem* item) const
{
    return item && item->mList == this ? GetComboBox().GetModel().IndexOf(*item) : -1;
}

void UI_PopupListBox::SelectItem(UI_ListBoxItem* item)
{
    // An entry of another list clears the selection, just as null does.
    mSelected = item && item->mList == this ? item : nullptr;
    GetComboBox().setCurrentIndex(GetIndexOf(mSelected));
}

// Qt follows a selected entry as it moves, but has ideas of its own about a list without one.
void UI_PopupListBox::ShowSelection()
{
    if (!mSelected && GetComboBox().currentIndex() >= 0)
        SelectItem(nullptr);
}

void UI_PopupListBox::TakeChoice(int index)
{
    UI_ListBoxItem* chosen = GetItem(index);
    // Qt has already changed its current index by now. If entry 2 is selected and a divider at 3
    // is activated, the index goes back to 2 and nothing is reported.
    if (!chosen || !chosen->IsSelectable() || chosen == mSelected)
        return SelectItem(mSelected);
    SelectItem(chosen);
    SendChanged();
}

CellContent UI_PopupListBox::GetContent(const UI_ListBoxItem& item, PictureStates states) const
{
    CellContent content;
    mSupply(item, states, content);
    return content;
}

void UI_PopupListBox::InvalidateItems()
{
    // The control's face shows an entry as well, so it is repainted along with the list.
    UI_Invalidate();
    GetComboBox().RefreshListSoon();
}

void UI_PopupListBox::SetRowHeight(int height)
{
    mRowHeight = height;
    GetComboBox().RefreshListSoon();
}

void UI_PopupListBox::SetPopupWidth(int width)
{
    mPopupWidth = width;
    GetComboBox().RefreshListSoon();
}

void UI_PopupListBox::SetPopupHeight(int height)
{
    mPopupHeight = height;
    GetComboBox().RefreshListSoon();
}

} // namespace qelui::controls
