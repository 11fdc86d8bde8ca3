// TreeView: keeping up with the node.

#include "qelui/controls/lists/TreeView.h"

#include "qelui/controls/lists/CellPainting.h"
#include "qelui/controls/lists/UI_MultiColumnTree.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"

#include <QAbstractItemDelegate>
#include <QHeaderView>
#include <QScopedValueRollback>
#include <QScrollBar>

namespace qelui::qt {

namespace {

using controls::UI_MultiColumnTree;
using Row = TreeView::Row;

// Qt would open the closed rows above a row that it scrolls to.
const Row* NearestVisibleRow(const Row* row)
{
    // Goes up to the top level and lets the outermost closed row win. If A and B are closed and C
    // lies in B, which lies in A, then C leads to B and then to A. A closed row whose parents are
    // all open gives itself, and null gives null.
    for (const Row* above = row; above; above = above->GetParentRow()) {
        if (!above->IsOpen())
            row = above;
    }
    return row;
}

} // namespace

// Finds the view through its parent, so it must be created with the `TreeView` itself as parent.
class TreeView::Delegate : public QAbstractItemDelegate {
public:
    using QAbstractItemDelegate::QAbstractItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        PaintCell(*painter, option, GetView().GetContent(index), UI_MultiColumnTree::kTextMargin);
    }

    QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex& index) const override
    {
        const UI_MultiColumnTree* node = GetView().FindNode();
        return node ? QSize(node->GetColumnWidth(index.column()), node->GetRowHeight()) : QSize();
    }

private:
    const TreeView& GetView() const { return *static_cast<const TreeView*>(parent()); }
};

TreeView::TreeView()
    : mModel([this](const QModelIndex& index) { return ToQString(GetContent(index).text); })
{
    setModel(&mModel);
    setItemDelegate(new Delegate(this));
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setRootIsDecorated(false);
    setEditTriggers(NoEditTriggers);
    setVerticalScrollMode(ScrollPerItem);
    setHeaderHidden(true);
    header()->setSectionsMovable(false);
    // `ShowColumnWidths` makes the last column fill the view, so Qt must not stretch it as well.
    header()->setStretchLastSection(false);
    header()->setMinimumSectionSize(0);

    connect(
        this, &QTreeView::expanded, this, [this](const QModelIndex& index) { TakeOpenState(index, true); });
    connect(
        this, &QTreeView::collapsed, this, [this](const QModelIndex& index) { TakeOpenState(index, false); });
    connect(header(), &QHeaderView::sectionResized, this,
        [this](int column, int, int width) { TakeColumnWidth(column, width); });
}

UI_MultiColumnTree* TreeView::FindNode() const
{
    return NodeOf<UI_MultiColumnTree>(*this);
}

// The content is requested anew for each call and not kept; without a node the cell is empty.
controls::CellContent TreeView::GetContent(const QModelIndex& index) const
{
    controls::CellContent content;
    if (const UI_MultiColumnTree* node = FindNode())
        node->mSupplyCell(*TreeModel::RowOf(index), index.column(), content);
    return content;
}

// Only the first call after catching up does anything. As `mIsBehind` starts out true, calls
// before the first `CatchUp` return at once, and showing the view brings that one about.
void TreeView::FallBehind()
{
    if (std::exchange(mIsBehind, true))
        return;

    // Catching up may bring a scroll bar, and once the window has begun to paint it is too late for that.
    mWatchedWindow = window();
    mWatchedWindow->installEventFilter(this);
    viewport()->update();
}

// The window gets its update request before it paints, so the scroll bars can still change here.
bool TreeView::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == mWatchedWindow && event->type() == QEvent::UpdateRequest && isVisible())
        CatchUp();
    return QTreeView::eventFilter(watched, event);
}

// All that is read from the view, including the current row in `ShowSelectionLater`, has to be
// read before the model is emptied. A second call before catching up returns early, and so keeps
// what the first one remembered.
void TreeView::LetGoOfRows()
{
    FallBehind();
    if (!mModel.HasRows())
        return;

    mTopRow = TreeModel::RowOf(indexAt({}));
    mScrollPosition = {horizontalScrollBar()->value(), verticalScrollBar()->value()};
    ShowSelectionLater();
    const QScopedValueRollback adjusting(mIsAdjusting, true);
    mModel.SetRows(nullptr);
}

// The view holds these pointers while the model is empty, and they would dangle if a removed row
// stayed among them.
void TreeView::ForgetRow(const Row& row)
{
    for (Row** remembered : {&mTopRow, &mCurrentRow, &mRowToReveal}) {
        if (*remembered == &row)
            *remembered = nullptr;
    }
    std::erase(mToggledRows, &row);
}

void TreeView::ShowSelectionLater(Row* current)
{
    // Only the first call asks the view for its current row. Later the model may already be empty,
    // and the answer would replace the remembered row with null.
    if (!std::exchange(mSelectionIsBehind, true))
        mCurrentRow = TreeModel::RowOf(currentIndex());
    if (current)
        mCurrentRow = current;
    FallBehind();
}

void TreeView::Reveal(Row& row)
{
    mRowToReveal = &row;
    FallBehind();
}

// The order counts: the selection and the row to reveal need indexes, which exist only once the
// rows are back, and revealing comes last so that its scrolling prevails over the restored
// position.
void TreeView::CatchUp()
{
    const UI_MultiColumnTree* node = mIsBehind ? FindNode() : nullptr;
    if (!node)
        return;
    mIsBehind = false;
    if (mWatchedWindow)
        mWatchedWindow->removeEventFilter(this);

    // Opening rows and setting widths send the same signals as the user's actions do, and would
    // otherwise be written back to the node and reported.
    const QScopedValueRollback adjusting(mIsAdjusting, true);
    if (!mModel.HasRows())
        ShowRows(node->GetRows());
    else
        ShowSizes();
    if (std::exchange(mSelectionIsBehind, false))
        ShowSelection(node->GetSelectedRows());
    if (const Row* row = std::exchange(mRowToReveal, nullptr)) {
        // `scrollTo` may also scroll sideways to the first column, which is undone here.
        const int sideways = horizontalScrollBar()->value();
        scrollTo(mModel.IndexOf(NearestVisibleRow(row)));
        horizontalScrollBar()->setValue(sideways);
    }
    viewport()->update();
}

void TreeView::ShowRows(const Row::ChildRows& rows)
{
    mModel.SetRows(&rows);
    ShowOpenRows(rows);
    // The new layout is only scheduled so far. Without it the scroll bars would still have their
    // old ranges and cut off the positions set below.
    executeDelayedItemsLayout();
    ShowSizes();

    // The row is preferred to the number, as it stays at the top even if rows were inserted above
    // it. The number serves when that row was removed.
    if (const Row* top = std::exchange(mTopRow, nullptr))
        scrollTo(mModel.IndexOf(NearestVisibleRow(top)), PositionAtTop);
    else
        verticalScrollBar()->setValue(mScrollPosition.y());
    horizontalScrollBar()->setValue(mScrollPosition.x());
}

// Goes into closed rows too, so that the rows below them are right as soon as the user opens them.
void TreeView::ShowOpenRows(const Row::ChildRows& rows)
{
    for (const Row* row : rows) {
        if (row->IsOpen())
            expand(mModel.IndexOf(row));
        ShowOpenRows(row->GetChildRows());
    }
}

// Joins neighbouring siblings into one range: rows 2, 3, 4 and 7 of one parent become 2 to 4 and 7
// alone. Rows in another order still come out selected, only in more ranges.
void TreeView::ShowSelection(const Row::Rows& selected)
{
    const int lastColumn = mModel.columnCount({}) - 1;
    const auto isGap = [](const Row* above, const Row* below) {
        return above->GetParentRow() != below->GetParentRow() || above->GetIndex() + 1 != below->GetIndex();
    };
    QItemSelection ranges;
    for (auto first = selected.begin(); first != selected.end();) {
        // Without a further gap the search returns the end, and the range then closes with the
        // last row.
        const auto last = std::min(std::adjacent_find(first, selected.end(), isGap), selected.end() - 1);
        ranges.append({mModel.IndexOf(*first), mModel.IndexOf(*last, lastColumn)});
        first = last + 1;
    }

    // Hearing of a new current row, the view would scroll to it.
    const QSignalBlocker quiet(selectionModel());
    selectionModel()->reset();
    // This may select the current row as well, so the real selection has to follow it.
    setCurrentIndex(mModel.IndexOf(NearestVisibleRow(std::exchange(mCurrentRow, nullptr))));
    selectionModel()->select(ranges, QItemSelectionModel::ClearAndSelect);
}

void TreeView::ShowSizes()
{
    // Left to itself, Qt shows and hides the scroll bars only when the event loop next comes round.
    ShowColumnWidths();
    QEvent request(QEvent::LayoutRequest);
    QTreeView::event(&request);
}

void TreeView::ShowColumnWidths()
{
    const UI_MultiColumnTree* node = FindNode();
    if (!node)
        return;

    // `resizeEvent` comes here outside `CatchUp`, and the widened last column must not reach the
    // node as a width that the user chose. The rollback restores the former value, so within
    // `CatchUp` the flag stays set.
    const QScopedValueRollback adjusting(mIsAdjusting, true);
    const int last = node->GetNumberOfColumns() - 1;
    for (int column = 0; column < last; ++column)
        setColumnWidth(column, node->GetColumnWidth(column));
    // The last column fills what is left but never gets narrower than its own width. In a view of
    // 300 with the column starting at 220, a width of 50 becomes 80, while 120 stays and the view
    // scrolls sideways.
    setColumnWidth(
        last, std::max(node->GetColumnWidth(last), viewport()->width() - header()->sectionPosition(last)));
    updateGeometries();
}

void TreeView::resizeEvent(QResizeEvent* event)
{
    QTreeView::resizeEvent(event);
    ShowColumnWidths();
}

} // namespace qelui::qt
