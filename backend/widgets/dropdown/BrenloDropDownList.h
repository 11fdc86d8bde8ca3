#pragma once

#include "backend/widgets/titles/BrenloTitledControl.h"
#include "qelui/controls/popup/UI_PopupListBox.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

class BrenloListItem;

/// A drop-down list with its title. Its items' widgets are BrenloListItems, and its node keeps their order
/// and the selection. Scripts get no mouse events from it.
class BrenloDropDownList : public BrenloTitledControl<qelui::controls::UI_PopupListBox>,
                           public UIWidgetListInterface {
public:
    explicit BrenloDropDownList(ElementBase& element);

    void* getInterface(UIWidgetInterfaceID id) override;
    Size getMinimumSize() const override;
    /// That of the content, which the element passes on to getFrameSize().
    Size getPreferredSize() const override { return getItemSize(); }
    Size getFrameSize(Size inner) override;
    Rect getBounds() const override;
    /// Ignores bounds without a width.
    void setBounds(const Rect& bounds) override;
    void applyFont(const UIFont& font) override;
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;
    bool handleKeyDownEvent(const UIEvent&, const KeyState&) override { return false; }

    /// The width of the pop-up and the height of its rows.
    Size getItemSize() const override;
    void setItemSize(Size size) override;
    Selection getSelectedItems() const override;
    /// Only the first item counts, and a separator or a disabled item is refused.
    bool setSelectedItems(const Items& items) override;
    std::unique_ptr<UIWidgetGState> newItemGState(UIWidget& itemWidget) override;
    int length() const override { return getNode().CountItems(); }
    UIWidget* getChild(int position) const override;
    void addItem(UIWidget& itemWidget, int index) override;
    void removeItem(UIWidget& itemWidget, bool redraw) override;

    Size itemGetPreferredSize(ListItemElement& item) const override;
    bool itemGetChecked(ListItemElement& item) const override;
    void itemSetChecked(ListItemElement& item, bool checked) override;
    bool itemGetExpanded(ListItemElement&) const override { return false; }
    void itemSetExpanded(ListItemElement&, bool) override {}
    void itemSetImage(ListItemElement& item, UIImage& image) override;
    bool itemGetSelected(ListItemElement& item) const override;
    void itemSetSelected(ListItemElement& item, bool selected) override;
    /// Always empty: the element keeps the text.
    String itemGetText(ListItemElement&) override { return {}; }
    void itemSetText(ListItemElement& item, const String& text) override;
    void itemSetEnabled(ListItemElement& item, bool enabled) override;

private:
    using Entry = qelui::controls::UI_ListBoxItem;

    /// Throws kQvError_BadObject for an item without a valid BrenloListItem.
    static BrenloListItem& entryOf(LiveObject& item);
    void supplyEntry(
        const Entry& entry, qelui::controls::PictureStates states, qelui::controls::CellContent& content);

    Size getControlSize() const override;
    Size computeMinimumSize() const;
    Size measure(const BrenloListItem& item) const;
    /// Makes the pop-up wide enough, and its rows high enough, for the item. Neither ever shrinks here.
    void updatePopupWidth(const BrenloListItem& item);

    bool onNodeKeyboardEvent(UI_Node& target, const KeyboardEvent& event) override;
    bool onNodeMouseEvent(UI_Node& node, const MouseEvent& event) override;
    /// Notifies "onChange" if the selection is not the one that the element knows.
    void onItemSelected();
    /// Moves the selection down by so many selectable items, or up for a negative number, or as far as it
    /// goes. Returns whether it moved.
    bool moveSelection(int steps);

    /// What getFrameSize() was last asked to hold.
    Size mContentSize;
    /// Taken from the font when it is first needed, and then kept.
    mutable std::optional<int> mMinHeight;
    /// The part of a notch by which a fine wheel has turned so far.
    int mWheelRemainder = 0;
};

std::unique_ptr<UIWidget> createBrenloDropDownList(ElementBase& element, void* hostNode);

} // namespace Quorvel
