#pragma once

#include "qelui/controls/popup/PopupModel.h"

#include <QComboBox>
#include <QPointer>
#include <QTimer>

namespace qelui::controls {
class UI_PopupListBox;
}

namespace qelui::qt {

class PopupDelegate;

/// The widget of a `UI_PopupListBox`. It paints the entries as its node supplies them, and places the pop-up
/// by `PlacePopup`.
class ComboBox : public QComboBox {
public:
    ComboBox();

    /// Called once, after the widget has been given the toolkit's style, which this refines.
    void SetUpList();
    PopupModel& GetModel() const { return *mModel; }

    /// Has an open pop-up laid out, placed and painted again. A closed one catches up when it opens.
    void RefreshListSoon();

private:
    controls::UI_PopupListBox* FindNode() const;
    void RefreshList();

    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

    // Both are children of the widget.
    PopupModel* mModel;
    PopupDelegate* mDelegate;
    QTimer mRefreshTimer;
    /// The control's window while the pop-up is open, whose moves the pop-up follows.
    QPointer<QWidget> mWatchedWindow;
};

} // namespace qelui::qt
