/*
 * Passes an entry's departure and its changes of state on to its list, if it has one.
 */
#include "qelui/controls/popup/UI_ListBoxItem.h"

#include "qelui/controls/popup/UI_PopupListBox.h"

namespace qelui::controls {

void UI_ListBoxItem::LeaveList()
{
    if (mList)
        mList->RemoveItem(*this);
}

void UI_ListBoxItem::SetSelectable(bool selectable)
{
    mIsSelectable = selectable;
    if (mList)
        mList->InvalidateItems();
}

} // namespace qelui::controls
