#pragma once

#include "qelui/Basics.h"

#include <boost/noncopyable.hpp>

namespace qelui::qt {
class PopupModel;
}

namespace qelui::controls {

class UI_PopupListBox;

/// An entry's place and state in a `UI_PopupListBox`. The client owns the entry, and derives from it to keep
/// what it shows. An entry that is destroyed leaves its list.
class QELUI_API UI_ListBoxItem : boost::noncopyable {
public:
    /// A divider is a line between the entries around it.
    explicit UI_ListBoxItem(bool isDivider)
        : mIsDivider(isDivider)
    {
    }

    ~UI_ListBoxItem() { LeaveList(); }

    /// Does nothing while the entry is in no list.
    void LeaveList();

    bool IsDivider() const { return mIsDivider; }

    /// Whether the user can choose the entry, which a divider never allows.
    bool IsSelectable() const { return mIsSelectable && !mIsDivider; }
    void SetSelectable(bool selectable);

private:
    friend class UI_PopupListBox;
    friend class qt::PopupModel;

    UI_PopupListBox* mList = nullptr;
    mutable int mIndex = 0;
    const bool mIsDivider;
    bool mIsSelectable = true;
};

} // namespace qelui::controls
