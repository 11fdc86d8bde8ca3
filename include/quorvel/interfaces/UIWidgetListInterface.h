#pragma once

#include "quorvel/UIWidget.h"

namespace Quorvel {

class ListItemElement;

/// A widget that holds items. The base keeps track of the item widgets, which it does not own, and renumbers
/// them as others come and go. Its other operations throw kQvError_NotSupported unless a comment says
/// otherwise.
class QUORVEL_API UIWidgetListInterface : private boost::noncopyable {
public:
    static constexpr auto kInterfaceID = UIWidget::kListInterfaceID;

    using Items = std::vector<Ref<LiveObject>>;

    struct Selection {
        /// In the order of their rows.
        Items items;
        /// Whether the list lets several items be selected.
        bool multiple = false;
    };

    virtual ~UIWidgetListInterface() = default;

    virtual Size getItemSize() const;
    virtual void setItemSize(Size size);
    virtual Selection getSelectedItems() const;
    /// False only when the list knows that none of its items is selected; by default true.
    virtual bool mayHaveSelection() const { return true; }
    /// Returns whether the selection changed.
    virtual bool setSelectedItems(const Items& items);
    virtual void setColumnTitle(int column, const String& title);
    virtual void setColumnWidth(int column, int width);
    virtual void setColumnVisible(int column, bool visible);
    virtual std::unique_ptr<UIWidgetGState> newItemGState(UIWidget& itemWidget);

    virtual int length() const { return static_cast<int>(mItems.size()); }
    /// Positions follow the order of adding, not the items' indexes. Null out of range.
    virtual UIWidget* getChild(int position) const;
    /// Moves the items from `index` on up by one, then calls itemAdded(). Setting the new item's own index is
    /// left to the caller. Appending costs O(1).
    virtual void addItem(UIWidget& itemWidget, int index);
    /// Moves the later items down by one, invalidates the widget, then calls itemRemoved(). Taking back the
    /// item that was appended last costs O(1). A widget that is not in the list is left alone.
    virtual void removeItem(UIWidget& itemWidget, bool redraw);
    /// Releases the widgets of all items, last first. They remain in the list.
    virtual void removeAllItems();
    virtual void revealItem(UIWidget& itemWidget);
    virtual void itemAdded(UIWidget& /*itemWidget*/, int /*index*/) {}
    virtual void itemRemoved(UIWidget& /*itemWidget*/, bool /*redraw*/) {}

    virtual Size itemGetPreferredSize(ListItemElement& item) const;
    virtual bool itemGetChecked(ListItemElement& item) const;
    virtual void itemSetChecked(ListItemElement& item, bool checked);
    virtual bool itemGetExpanded(ListItemElement& item) const;
    virtual void itemSetExpanded(ListItemElement& item, bool expanded);
    virtual void itemSetImage(ListItemElement& item, UIImage& image);
    virtual bool itemGetSelected(ListItemElement& item) const;
    virtual void itemSetSelected(ListItemElement& item, bool selected);
    virtual String itemGetText(ListItemElement& item);
    virtual void itemSetText(ListItemElement& item, const String& text);
    /// By default the item's `enabled`, and true while that is undefined.
    virtual bool itemGetEnabled(ListItemElement& item) const;
    virtual void itemSetEnabled(ListItemElement& item, bool enabled);
    virtual void itemInvalidate(ListItemElement& item);

private:
    void shiftIndexes(int first, int distance);

    std::vector<UIWidget*> mItems;
};

} // namespace Quorvel
