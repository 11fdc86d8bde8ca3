#pragma once

#include "qelui/controls/UI_ControlView.h"
#include "qelui/controls/UI_PictureSupplyMessage.h"
#include "qelui/controls/lists/CellContent.h"
#include "qelui/controls/popup/UI_ListBoxItem.h"

namespace qelui::qt {
class ComboBox;
}

namespace qelui::controls {

/// Fills in what an entry shows while it is in those states.
using ItemSupplyFunction = ui::CallbackFunction<void(const UI_ListBoxItem&, PictureStates, CellContent&)>;

/// A button that shows the selected entry of a list, and pops the list up for the user to choose another,
/// which sends the change message. While it is closed, it leaves the arrow keys and the wheel to the client.
class QELUI_API UI_PopupListBox : public UI_ControlView {
public:
    /// What is left free on both sides of an entry's text.
    static constexpr int kTextMargin = 2;

    UI_PopupListBox();

    /// The entry must be in no list. An index beyond the end appends, which costs O(1).
    void InsertItem(UI_ListBoxItem& item, int index);

    /// Removing the selected entry leaves none selected. Removing the last one costs O(1).
    void RemoveItem(UI_ListBoxItem& item);
    int CountItems() const;

    /// Null out of range.
    UI_ListBoxItem* GetItem(int index) const;

    /// -1 for null, and for an entry that is not in this list.
    int GetIndexOf(const UI_ListBoxItem* item) const;

    /// Null stands for no selection. The selection stays with its entry as others come and go.
    UI_ListBoxItem* GetSelectedItem() const { return mSelected; }
    void SelectItem(UI_ListBoxItem* item);

    void SetItemSupplyFunction(ItemSupplyFunction function) { mSupply.Set(std::move(function)); }
    CellContent GetContent(const UI_ListBoxItem& item, PictureStates states) const;

    /// What some entry shows has changed.
    void InvalidateItems();

    int GetRowHeight() const { return mRowHeight; }
    void SetRowHeight(int height);
    int GetPopupWidth() const { return mPopupWidth; }
    void SetPopupWidth(int width);

    /// The pop-up is lower than this when its entries or its monitor are.
    int GetPopupHeight() const { return mPopupHeight; }
    void SetPopupHeight(int height);

protected:
    ~UI_PopupListBox() override;

private:
    qt::ComboBox& GetComboBox() const;
    void ShowSelection();
    void TakeChoice(int index);

    ui::Callback<void(const UI_ListBoxItem&, PictureStates, CellContent&)> mSupply{*this};
    UI_ListBoxItem* mSelected = nullptr;
    int mRowHeight = 0;
    int mPopupWidth = 0;
    int mPopupHeight = std::numeric_limits<int>::max();
};

} // namespace qelui::controls
