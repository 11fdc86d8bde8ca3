#pragma once

#include "qelui/controls/UI_ControlView.h"
#include "qelui/controls/lists/CellContent.h"
#include "qelui/controls/lists/UI_MultiColumnTreeRow.h"

namespace qelui::qt {
class TreeView;
}

namespace qelui::controls {

/// A list or a tree, with columns and rows of one height. It starts as an empty list of one column.
///
/// The rows and the selection are kept here, and Qt's view catches up with them once before it next paints or
/// takes input; so no change costs more in a long list, except moving the later rows to insert or remove one.
/// Only what the user does is reported, a new selection through `NotifyWhenChanged`. An operation on a row
/// that is not in this tree does nothing.
class QELUI_API UI_MultiColumnTree : public UI_ControlView {
public:
    using Row = UI_MultiColumnTreeRow;

    /// On both sides of a cell's text.
    static constexpr int kTextMargin = 4;

    UI_MultiColumnTree();

    void SetNumberOfColumns(int count);
    int GetNumberOfColumns() const { return static_cast<int>(mColumnWidths.size()); }

    /// Any size may be passed. The last column also takes whatever room is left.
    void SetColumnWidth(int column, int width);
    int GetColumnWidth(int column) const { return mColumnWidths[column]; }
    void SetRowHeight(int height);
    int GetRowHeight() const { return mRowHeight; }

    /// Shows the names above the columns, which the user can then resize.
    void ShowHeaderRow(const std::vector<WideString>& names);
    int GetHeaderRowHeight() const;

    /// Makes the list a tree, in which each level is indented by that much more than the one above.
    void SetDefaultHierarchyIndent(int indent);
    int GetRowHierarchyIndent(const Row& row) const;

    /// Puts a row that is in no tree below `parent`, or at the top level. An index out of range appends. The
    /// first visible row stays where it is. Adding at either end costs amortised O(1).
    void InsertRow(Row& row, Row* parent, int index);

    /// Takes out the row and all below it.
    void RemoveRow(Row& row);

    /// The rows at the top level.
    const Row::ChildRows& GetRows() const { return mRoot.GetChildRows(); }

    void SetRowOpen(Row& row, bool open);
    void SetRowEnabled(Row& row, bool enabled);

    /// Scrolls to the row or, while that is hidden, to the closed row that hides it.
    void ScrollRowIntoView(Row& row);

    void SetSupportMultipleSelections(bool supports);

    /// Each returns whether the selection changed. Selecting replaces a single selection and adds to a
    /// multiple one.
    bool SelectRow(Row& row);
    bool DeselectRow(Row& row);
    bool DeselectAllRows();

    /// Siblings come from top to bottom.
    Row::Rows GetSelectedRows() const;
    bool HasSelectedRows() const { return !mSelectedRows.empty(); }

    /// Has the cells asked for again.
    void InvalidateCells();

    /// The function must not change the tree.
    using CellFunction = ui::CallbackFunction<void(const Row&, int column, CellContent&)>;
    void SetCellSupplyFunction(CellFunction function) { mSupplyCell.Set(std::move(function)); }
    void SetRowDoubleClickedCallback(ui::CallbackFunction<void()> function)
    {
        mDoubleClicked.Set(std::move(function));
    }
    void SetRowOpenStateChangedCallback(ui::CallbackFunction<void(Row&)> function)
    {
        mOpenStateChanged.Set(std::move(function));
    }

    void UI_ThemeChanged() override;

protected:
    ~UI_MultiColumnTree() override;

private:
    friend class qt::TreeView;

    qt::TreeView& GetView() const;
    void Disown(Row& row);

    /// These change the state without telling the view, and return whether it changed.
    bool MarkSelected(Row& row, bool selected);
    static bool MarkOpen(Row& row, bool open) { return std::exchange(row.mOpen, open) != open; }

    Row mRoot;
    Row::Rows mSelectedRows;
    std::vector<int> mColumnWidths{0};
    int mRowHeight = 1;
    int mIndent = 0;
    bool mMultipleSelections = false;
    ui::Callback<void(const Row&, int, CellContent&)> mSupplyCell{*this};
    ui::Callback<void()> mDoubleClicked{*this};
    ui::Callback<void(Row&)> mOpenStateChanged{*this};
};

} // namespace qelui::controls
