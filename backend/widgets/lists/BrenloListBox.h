#pragma once

#include "backend/widgets/BrenloWidgetCommons.h"
#include "qelui/controls/lists/UI_MultiColumnTree.h"
#include "quorvel/interfaces/UIWidgetListInterface.h"

namespace Quorvel {

class BrenloTreeItem;
class ListBoxElement;

/// The widget of a list box or a tree view, and the list of all its items, however deep. Every row of its
/// control is a BrenloTreeItem. Columns and rows grow to fit what they show, and never shrink by themselves.
class BrenloListBox : public BrenloWidgetCommons<qelui::controls::UI_MultiColumnTree>,
                      public UIWidgetListInterface {
public:
    explicit BrenloListBox(ElementBase& element);

    /// Makes room for what the item shows in that column, and has it drawn.
    void growCell(const BrenloTreeItem& item, int column);
    /// What addItem() does once it knows the widget for a row.
    void addRow(BrenloTreeItem& row, int index);

    void* getInterface(UIWidgetInterfaceID id) override;
    Size getMinimumSize() const override;
    Size getFrameSize(Size inner) override;
    void setTitle(const String&) override {}
    void doNotifyWithDetails(const String& eventName, const Array& arguments) override;
    bool handleKeyDownEvent(const UIEvent&, const KeyState&) override { return false; }
    void applyForegroundColor(const OptionalColor& color, bool enabled) override;
    void applyBackgroundColor(const OptionalColor& color, bool enabled) override;
    void applyFont(const UIFont& font) override;

    Size getItemSize() const override { return {}; }
    void setItemSize(Size size) override;
    Selection getSelectedItems() const override;
    bool mayHaveSelection() const override;
    /// Adds to a multiple selection, unless there are no items. Notifying is left to the caller.
    bool setSelectedItems(const Items& items) override;
    void setColumnWidth(int column, int width) override;
    std::unique_ptr<UIWidgetGState> newItemGState(UIWidget& itemWidget) override;

    /// The control's rows stand in for the base's record of the items, which would renumber them one by one.
    int length() const override;
    UIWidget* getChild(int position) const override;
    void addItem(UIWidget& itemWidget, int index) override;
    void removeItem(UIWidget& itemWidget, bool) override { itemWidget.invalidate(); }
    void revealItem(UIWidget& itemWidget) override;

    Size itemGetPreferredSize(ListItemElement& item) const override;
    bool itemGetChecked(ListItemElement& item) const override;
    void itemSetChecked(ListItemElement& item, bool checked) override;
    bool itemGetExpanded(ListItemElement& item) const override;
    void itemSetExpanded(ListItemElement& item, bool expanded) override;
    bool itemGetSelected(ListItemElement& item) const override;
    /// Notifying is left to the caller.
    void itemSetSelected(ListItemElement& item, bool selected) override;
    void itemSetEnabled(ListItemElement& item, bool enabled) override;
    void itemInvalidate(ListItemElement&) override { getNode().InvalidateCells(); }

private:
    using Row = qelui::controls::UI_MultiColumnTreeRow;
    using TextMeasure = Size (BrenloListBox::*)(const String&) const;

    // Sizes.

    void setUpColumns(ListBoxElement& listBox);
    /// The width that a script has given the column, if any.
    std::optional<int> getPreferredWidth(int column) const;
    Size measureText(const String& text) const;
    /// Good enough for the columns on screen, and every item that is added needs it.
    Size estimateText(const String& text) const;
    Size measureCell(const BrenloTreeItem& item, int column, TextMeasure measure) const;
    Size measureColumns(const BrenloTreeItem& item) const;
    Size getFrameAllowance() const;
    void growRows(const Row::ChildRows& rows);

    // What the control asks and reports.

    void supplyCell(const Row& row, int column, qelui::controls::CellContent& content);
    void onRowsSelectionChanged();
    void onRowDoubleClicked();
    void onRowOpenStateChanged(Row& row);

    /// The sizes of the column titles; empty without a header row.
    std::vector<Size> mTitleSizes;
    int mHeaderWidth = 0;
    /// What a cell without text takes in the current font, which every new row would otherwise measure.
    Size mEmptyTextSize;
    /// The row whose "onExpand" or "onCollapse" is running.
    const Row* mRowBeingReported = nullptr;
    bool mMultiSelect = false;
};

std::unique_ptr<UIWidget> createBrenloListBox(ElementBase& element, void* hostNode);

} // namespace Quorvel
