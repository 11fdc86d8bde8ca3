/*
 * Keeps the rows, their nesting and the selection as plain pointers and numbers, and tells the Qt
 * view about a change through a few calls. LetGoOfRows goes with changes of structure and layout,
 * FallBehind with new widths and cell contents, and ShowSelectionLater with a new selection. The
 * view lets go before a row is linked or unlinked, not after. A row's mTree decides whether an
 * operation on it is carried out, so linking sets it and Disown clears it for a whole branch.
 */
#include "qelui/controls/lists/UI_MultiColumnTree.h"

#include "qelui/controls/lists/TreeView.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/Palette.h"

#include <QHeaderView>

namespace qelui::controls {

namespace {

// Qt adds up the sizes of columns and of rows as ints.
constexpr int kWidestColumn = 32767;
// At this height 524416 rows add up to 2147483520, just within an int.
constexpr int kHighestRow = 4095;

} // namespace

UI_MultiColumnTree::UI_MultiColumnTree()
    : UI_ControlView(std::make_unique<qt::TreeView>())
{
    UI_ThemeChanged();
}

UI_MultiColumnTree::~UI_MultiColumnTree()
{
    // Rows may outlive the tree, so they are unlinked while the view can still be told. A row
    // destroyed later finds mTree null and calls nothing here.
    GetView().LetGoOfRows();
    Disown(mRoot);
}

qt::TreeView& UI_MultiColumnTree::GetView() const
{
    return GetWidgetAs<qt::TreeView>();
}

void UI_MultiColumnTree::SetNumberOfColumns(int count)
{
    GetView().LetGoOfRows();
    mColumnWidths.resize(std::max(count, 1));
    GetView().GetModel().SetColumnCount(GetNumberOfColumns());
}

void UI_MultiColumnTree::SetColumnWidth(int column, int width)
{
    // A column that does not exist makes at() throw std::out_of_range.
    mColumnWidths.at(column) = std::clamp(width, 0, kWidestColumn);
    GetView().FallBehind();
}

void UI_MultiColumnTree::SetRowHeight(int height)
{
    height = std::clamp(height, 1, kHighestRow);
    if (std::exchange(mRowHeight, height) != height)
        GetView().LetGoOfRows();
}

void UI_MultiColumnTree::ShowHeaderRow(const std::vector<WideString>& names)
{
    QStringList titles;
    std::ranges::transform(names, std::back_inserter(titles), qt::ToQString);
    GetView().GetModel().SetTitles(titles);
    GetView().setHeaderHidden(false);
}

int UI_MultiColumnTree::GetHeaderRowHeight() const
{
    return GetView().header()->sizeHint().height();
}

void UI_MultiColumnTree::SetDefaultHierarchyIndent(int indent)
{
    mIndent = indent;
    GetView().setIndentation(indent);
    GetView().setRootIsDecorated(true);
}

int UI_MultiColumnTree::GetRowHierarchyIndent(const Row& row) const
{
    int indent = 0;
    // The top level counts too: with an indent of 16, a row there gives 16 and its child 32.
    for (const Row* level = &row; level; level = level->GetParentRow())
        indent += mIndent;
    return indent;
}

void UI_MultiColumnTree::InsertRow(Row& row, Row* parent, int index)
{
    // A row that is already in a tree, even in this one, has to be removed before it can be
    // inserted elsewhere.
    if (row.mTree || (parent && parent->mTree != this))
        return;

    GetView().LetGoOfRows();
    row.mTree = this;
    row.mParent = parent ? parent : &mRoot;
    Row::ChildRows& siblings = row.mParent->MakeChildRows();
    // As unsigned, -1 becomes 4294967295, so one comparison sends negative and too large indexes
    // to the end. Siblings behind the new row keep their old numbers until GetIndex finds one to
    // be wrong.
    row.mIndex = std::min(static_cast<unsigned>(index), static_cast<unsigned>(siblings.size()));
    siblings.insert(row.mIndex, &row);
}

void UI_MultiColumnTree::RemoveRow(Row& row)
{
    if (row.mTree != this)
        return;

    GetView().LetGoOfRows();
    // The last row, and one whose index is still right, are found at once.
    Row::ChildRows& siblings = *row.mParent->mChildren;
    std::size_t position = siblings.size() - 1;
    if (siblings.back() != &row)
        position = row.mIndex < siblings.size() && siblings[row.mIndex] == &row
            ? row.mIndex
            : static_cast<std::size_t>(std::ranges::find(siblings, &row) - siblings.begin());
    siblings.erase(position);
    Disown(row);
}

// Unlinks the row and, by recursion, everything below it, so a removed branch falls apart into
// single rows that can each be inserted again. The child list is moved out first and is freed once
// all children are done. Deselecting has to happen here, because mSelectedRows must hold only rows
// of this tree.
void UI_MultiColumnTree::Disown(Row& row)
{
    if (const std::unique_ptr<Row::ChildRows> children = std::move(row.mChildren)) {
        for (Row* child : *children)
            Disown(*child);
    }
    MarkSelected(row, false);
    GetView().ForgetRow(row);
    row.mTree = nullptr;
    row.mParent = nullptr;
}

void UI_MultiColumnTree::SetRowOpen(Row& row, bool open)
{
    if (row.mTree == this && MarkOpen(row, open))
        GetView().LetGoOfRows();
}

void UI_MultiColumnTree::SetRowEnabled(Row& row, bool enabled)
{
    if (row.mTree != this)
        return;
    row.mEnabled = enabled;
    InvalidateCells();
}

void UI_MultiColumnTree::ScrollRowIntoView(Row& row)
{
    if (row.mTree == this)
        GetView().Reveal(row);
}

void UI_MultiColumnTree::SetSupportMultipleSelections(bool supports)
{
    mMultipleSelections = supports;
    GetView().setSelectionMode(supports ? QTreeView::ExtendedSelection : QTreeView::SingleSelection);
}

bool UI_MultiColumnTree::SelectRow(Row& row)
{
    if (row.mTree != this || row.IsSelected())
        return false;
    if (!mMultipleSelections)
        DeselectAllRows();
    MarkSelected(row, true);
    GetView().ShowSelectionLater(&row);
    return true;
}

bool UI_MultiColumnTree::DeselectRow(Row& row)
{
    if (row.mTree != this || !MarkSelected(row, false))
        return false;
    GetView().ShowSelectionLater();
    return true;
}

bool UI_MultiColumnTree::DeselectAllRows()
{
    const bool changes = !mSelectedRows.empty();
    // Taking the last row each time means that nothing has to be moved. The loop ends because each
    // selected row is in this tree, so DeselectRow does shorten the list.
    while (!mSelectedRows.empty())
        DeselectRow(*mSelectedRows.back());
    return changes;
}

bool UI_MultiColumnTree::MarkSelected(Row& row, bool selected)
{
    if (row.IsSelected() == selected)
        return false;

    if (selected) {
        row.mPlaceInSelection = static_cast<unsigned>(mSelectedRows.size());
        mSelectedRows.push_back(&row);
    } else {
        // The last selected row fills the gap, so deselecting takes the same time however many are
        // selected. Without A, the list A, B, C becomes C, B, and C gets place 0. If the row is
        // itself the last, these steps change nothing but the length, which is why its own place
        // is reset at the end.
        Row* last = mSelectedRows.back();
        last->mPlaceInSelection = row.mPlaceInSelection;
        mSelectedRows[row.mPlaceInSelection] = last;
        mSelectedRows.pop_back();
        row.mPlaceInSelection = Row::kNotSelected;
    }
    return true;
}

UI_MultiColumnTree::Row::Rows UI_MultiColumnTree::GetSelectedRows() const
{
    Row::Rows rows = mSelectedRows;
    // An index counts among siblings only, so rows of different parents are mixed: the first child
    // of one comes before the second child of another.
    std::ranges::sort(rows, {}, &Row::GetIndex);
    return rows;
}

void UI_MultiColumnTree::InvalidateCells()
{
    GetView().FallBehind();
}

void UI_MultiColumnTree::UI_ThemeChanged()
{
    UI_ControlView::UI_ThemeChanged();

    // The inherited palette has the colours of text fields in these roles.
    QPalette palette = GetView().palette();
    for (const ui::ThemeColor id : {ui::ThemeColor::ListBackground, ui::ThemeColor::ListText})
        qt::SetThemeColor(palette, id, qt::ToQColor(GetThemeColor(id)));
    GetView().setPalette(palette);
    InvalidateCells();
}

} // namespace qelui::controls
