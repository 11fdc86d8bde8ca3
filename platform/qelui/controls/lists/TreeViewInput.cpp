// TreeView: what the user does.

#include "qelui/controls/lists/TreeView.h"
#include "qelui/controls/lists/UI_MultiColumnTree.h"
#include "qelui/events/CallbackScope.h"

#include <QtEvents>

namespace qelui::qt {

using controls::UI_MultiColumnTree;

// Catches up before Qt handles a key, so that the key acts on the node's present rows, and reports
// only afterwards, when Qt no longer holds on to any of them.
bool TreeView::event(QEvent* event)
{
    const bool isKey = event->type() == QEvent::KeyPress;
    if (isKey || event->type() == QEvent::Show)
        CatchUp();
    const bool handled = QTreeView::event(event);
    if (isKey)
        Report();
    return handled;
}

bool TreeView::viewportEvent(QEvent* event)
{
    // This includes wheel and hover events, not only clicks.
    const bool isMouse = event->isSinglePointEvent();
    if (isMouse || event->type() == QEvent::Paint)
        CatchUp();
    const bool handled = QTreeView::viewportEvent(event);
    if (isMouse)
        Report();
    return handled;
}

// Qt would take a disabled row for the start of the next Shift selection, which then selects nothing.
void TreeView::mousePressEvent(QMouseEvent* event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !index.flags().testFlag(Qt::ItemIsEnabled))
        return event->accept();
    QTreeView::mousePressEvent(event);
}

// Qt's own signal stays away when the rows have changed since the first click.
void TreeView::mouseDoubleClickEvent(QMouseEvent* event)
{
    const QPoint place = event->position().toPoint();
    const QModelIndex index = indexAt(place);
    // To the left of an indented row, `indexAt` still finds the row but `visualRect` leaves the
    // place out, so a double click on the branch arrow does not count. The report follows from
    // `viewportEvent`.
    mDoubleClicked = event->button() == Qt::LeftButton && index.flags().testFlag(Qt::ItemIsEnabled)
        && visualRect(index).contains(place);
    QTreeView::mouseDoubleClickEvent(event);
}

// With the focus the first row becomes current without being selected, and Down would pass it over.
QModelIndex TreeView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const bool isStep = (action == MoveDown || action == MoveUp) && modifiers == Qt::NoModifier;
    if (!isStep || selectionModel()->hasSelection() || !current.flags().testFlag(Qt::ItemIsEnabled))
        return QTreeView::moveCursor(action, modifiers);

    // Qt sees no move when it gets the current row back, and would select nothing, so the row is
    // selected here.
    setCurrentIndex(current);
    return current;
}

void TreeView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected)
{
    QTreeView::selectionChanged(selected, deselected);
    UI_MultiColumnTree* node = FindNode();
    if (!node || mIsAdjusting)
        return;

    // A range can span disabled rows, which are not marked in the node. Column 0 stands for the
    // whole row.
    const auto mark = [&](const QItemSelection& ranges, bool isSelected) {
        for (const QItemSelectionRange& range : ranges) {
            for (int index = range.top(); index <= range.bottom(); ++index) {
                Row& row = *TreeModel::RowOf(range.topLeft().sibling(index, 0));
                mSelectionChanged |= node->MarkSelected(row, isSelected && row.IsEnabled());
            }
        }
    };
    mark(deselected, false);
    mark(selected, true);
    ReportSoon();
}

// An enabled row takes the new state at once. A disabled one keeps its own, and the view, which
// now differs from it, is put right in `Report`.
void TreeView::TakeOpenState(const QModelIndex& index, bool open)
{
    Row* row = TreeModel::RowOf(index);
    if (mIsAdjusting || !row || row->GetChildRows().empty())
        return;

    if (row->IsEnabled() && UI_MultiColumnTree::MarkOpen(*row, open))
        mToggledRows.push_back(row);
    else if (row->IsOpen() != open)
        mRowWasRefused = true;
    ReportSoon();
}

void TreeView::TakeColumnWidth(int column, int width)
{
    if (UI_MultiColumnTree* node = FindNode(); node && !mIsAdjusting)
        node->SetColumnWidth(column, width);
}

// Not every change comes with a key or the mouse: a screen reader makes some.
void TreeView::ReportSoon()
{
    // The call waits for the event loop, and is dropped if the view is destroyed first. If a key
    // or the mouse has led to a report by then, it finds nothing left to do.
    QMetaObject::invokeMethod(
        this, [this] { Report(); }, Qt::QueuedConnection);
}

// Each flag is cleared before its callback runs, so nothing is reported twice if the callback
// leads back here. The double click comes last, when the client has already heard of the selection
// it made.
void TreeView::Report()
{
    UI_MultiColumnTree* node = FindNode();
    if (!node)
        return;

    const ui::CallbackScope scope(*node);
    // Emptying the model makes the next `CatchUp` open the rows anew from their own state, which
    // undoes what the user did to the disabled row.
    if (std::exchange(mRowWasRefused, false))
        LetGoOfRows();
    if (std::exchange(mSelectionChanged, false))
        node->SendChanged();
    // The row is taken out before the client hears of it, and the list is looked at afresh each
    // time, since a client that removes rows can shorten it through `ForgetRow`.
    while (!mToggledRows.empty()) {
        Row& row = *mToggledRows.front();
        mToggledRows.erase(mToggledRows.begin());
        node->mOpenStateChanged(row);
    }
    if (std::exchange(mDoubleClicked, false))
        node->mDoubleClicked();
}

} // namespace qelui::qt
