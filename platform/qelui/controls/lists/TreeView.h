#pragma once

#include "qelui/controls/lists/CellContent.h"
#include "qelui/controls/lists/TreeModel.h"

#include <QPointer>
#include <QTreeView>

namespace qelui::controls {
class UI_MultiColumnTree;
}

namespace qelui::qt {

/// The widget of a `UI_MultiColumnTree`. It may fall behind its node, and catches up when it is next needed.
///
/// What the user does goes into the node's rows at once, but is reported only when Qt has finished with the
/// event: a client may then remove the very rows that Qt was working on.
class TreeView : public QTreeView {
public:
    using Row = controls::UI_MultiColumnTreeRow;

    TreeView();

    TreeModel& GetModel() { return mModel; }

    /// Column widths or cells have changed.
    void FallBehind();

    /// Rows are about to be inserted, removed, opened or resized.
    void LetGoOfRows();

    /// The row has been removed.
    void ForgetRow(const Row& row);

    /// The node's selection has changed. The keys go on from `current`, when that is given.
    void ShowSelectionLater(Row* current = nullptr);
    void Reveal(Row& row);

private:
    class Delegate;

    controls::UI_MultiColumnTree* FindNode() const;
    controls::CellContent GetContent(const QModelIndex& index) const;

    void CatchUp();
    void ShowRows(const Row::ChildRows& rows);
    void ShowOpenRows(const Row::ChildRows& rows);
    void ShowSelection(const Row::Rows& selected);
    void ShowSizes();
    void ShowColumnWidths();

    void TakeOpenState(const QModelIndex& index, bool open);
    void TakeColumnWidth(int column, int width);
    void ReportSoon();
    void Report();

    bool event(QEvent* event) override;
    bool viewportEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;

    TreeModel mModel;
    QPointer<QWidget> mWatchedWindow;
    bool mIsBehind = true;
    bool mSelectionIsBehind = false;
    /// Set while the view changes itself, which is not the user's doing.
    bool mIsAdjusting = false;

    // What is restored or done on catching up.
    Row* mTopRow = nullptr;
    Row* mCurrentRow = nullptr;
    Row* mRowToReveal = nullptr;
    QPoint mScrollPosition;

    // What is still to be reported.
    Row::Rows mToggledRows;
    bool mSelectionChanged = false;
    bool mDoubleClicked = false;
    /// Qt lets the user open and close a disabled row, which has to be undone.
    bool mRowWasRefused = false;
};

} // namespace qelui::qt
