/*
 * Shows a list of entries in a combo box whose contents, sizes and choice are kept by its node.
 * The node is looked up for each use and may be absent, so each user of FindNode has an answer for
 * null. Changes to the list go through RefreshListSoon, which gathers them for one RefreshList,
 * while opening the pop-up calls RefreshList directly. The event filter ties this together: it
 * sees the pop-up open and close, the control's window move, and clicks on the rows.
 */
#include "qelui/controls/popup/ComboBox.h"

#include "qelui/controls/lists/CellPainting.h"
#include "qelui/controls/popup/PopupDelegate.h"
#include "qelui/controls/popup/PopupPlacement.h"
#include "qelui/controls/popup/UI_PopupListBox.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"

#include <QApplication>
#include <QListView>
#include <QProxyStyle>
#include <QScreen>
#include <QStylePainter>
#include <QtEvents>

namespace qelui::qt {

namespace {

using controls::PictureState;
using controls::PictureStates;
using controls::UI_PopupListBox;

// Left alone, the style opens a menu that has no scroll bar and measures every entry.
class ListStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
        QStyleHintReturn* result) const override
    {
        return hint == SH_ComboBox_Popup ? false : QProxyStyle::styleHint(hint, option, widget, result);
    }
};

// A proxy has no name of its own, so the style that it wraps is named.
QString NameOf(const QStyle& style)
{
    const auto* proxy = qobject_cast<const QProxyStyle*>(&style);
    return proxy ? NameOf(*proxy->baseStyle()) : style.name();
}

// It belongs to the application, since widgets that await their deletion still use it.
QStyle* SharedListStyle(const QStyle& base)
{
    // The pointer becomes null when the application deletes the style, and the next call then
    // makes a new one. While the style lives, the base passed in is ignored.
    static QPointer<QStyle> style;
    if (!style) {
        // Given a name, the proxy creates a base style of its own; given the pointer, it would
        // take ownership of a style that others use.
        style = new ListStyle(NameOf(base));
        style->setParent(qApp);
    }
    return style;
}

// The first match wins: a disabled control never looks pressed, and a pressed one does not show
// the rollover state.
PictureStates ToPictureStates(QStyle::State state)
{
    if (!(state & QStyle::State_Enabled))
        return PictureState::Disabled;
    if (state & QStyle::State_On)
        return PictureState::Pressed;
    return state & QStyle::State_MouseOver ? PictureState::Rollover : PictureStates();
}

} // namespace

ComboBox::ComboBox()
    : mModel(new PopupModel([this](const PopupModel::Item& item) {
        const UI_PopupListBox* node = FindNode();
        return node ? ToQString(node->GetContent(item, {}).text) : QString();
    }))
    , mDelegate(new PopupDelegate(*this))
{
    mModel->setParent(this);
    setModel(mModel);
    // The other policies measure every entry.
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
}

// The order matters. The delegate belongs to the view, so it is set after the view is. A style set
// on a widget does not pass to its children, so the parts get it one by one, once they all exist.
// The list's window is the pop-up only after setView has put the list there.
void ComboBox::SetUpList()
{
    setStyle(SharedListStyle(*style()));
    auto* list = new QListView;
    list->setUniformItemSizes(true);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setView(list);
    setItemDelegate(mDelegate);
    for (QWidget* part : findChildren<QWidget*>())
        part->setStyle(style());
    list->window()->installEventFilter(this);
    // Of several filters on one object, Qt runs the last installed first, so this one sees a click
    // before the combo box's own does.
    list->viewport()->installEventFilter(this);

    mRefreshTimer.setSingleShot(true);
    mRefreshTimer.callOnTimeout(this, &ComboBox::RefreshList);
    connect(mModel, &PopupModel::rowsInserted, this, &ComboBox::RefreshListSoon);
    connect(mModel, &PopupModel::rowsRemoved, this, &ComboBox::RefreshListSoon);
}

UI_PopupListBox* ComboBox::FindNode() const
{
    return NodeOf<UI_PopupListBox>(*this);
}

// The timer has no interval, so it fires when control returns to the event loop: a hundred entries
// inserted in one go cause one layout.
void ComboBox::RefreshListSoon()
{
    if (!view()->isVisible() || mRefreshTimer.isActive())
        return;
    mRefreshTimer.start();
}

void ComboBox::RefreshList()
{
    const UI_PopupListBox* node = FindNode();
    if (!node || count() == 0)
        return hidePopup();

    QWidget& popup = *view()->window();
    const QMargins frame = popup.contentsMargins();
    // In 64 bits, since rows of 2048 pixels would overflow an int at 1048576 entries. Ten rows of
    // 20 in a frame of 1 make 202, which a pop-up height of 150 then cuts to 150.
    const qint64 fullHeight = qint64{count()} * mDelegate->GetRowHeight() + frame.top() + frame.bottom();
    const auto height = static_cast<int>(std::min<qint64>(fullHeight, node->GetPopupHeight()));

    const QRect control(mapToGlobal(QPoint()), size());
    // There is no screen at the centre of a control that is partly dragged off the desktop; the
    // widget's own screen then serves.
    const QScreen* monitor = QGuiApplication::screenAt(control.center());
    const Rect place = controls::PlacePopup(ToRect(control), std::max(node->GetPopupWidth(), width()), height,
        ToRect((monitor ? monitor : screen())->geometry()));

    // A fixed size overrides the minimum of the list's own, which is more than one row.
    popup.setFixedSize(place.width, std::max(place.height, 1));
    popup.move(place.x, place.y);
    view()->doItemsLayout();
}

bool ComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // Qt has just placed the pop-up in its own way, and it is not on the screen yet.
    if (event->type() == QEvent::Show && watched == view()->window()) {
        // Looked up at each opening, since the control may have been moved to another window in
        // between.
        mWatchedWindow = window();
        mWatchedWindow->installEventFilter(this);
        RefreshList();
    }
    if (event->type() == QEvent::Hide && watched == view()->window() && mWatchedWindow)
        mWatchedWindow->removeEventFilter(this);
    if (event->type() == QEvent::Move && watched == mWatchedWindow)
        RefreshListSoon();

    // Qt would answer a click on a row that cannot be chosen with the row that is highlighted.
    if (event->type() == QEvent::MouseButtonRelease && watched == view()->viewport()) {
        // Blank space gives an invalid index, which has no flags, so it is treated like a divider
        // or a disabled entry: the release is swallowed and the list stays open.
        const QModelIndex row = view()->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        return !(row.flags() & Qt::ItemIsSelectable);
    }
    return false;
}

void ComboBox::paintEvent(QPaintEvent*)
{
    QStyleOptionComboBox button;
    initStyleOption(&button);
    QStylePainter painter(this);
    painter.drawComplexControl(QStyle::CC_ComboBox, button);

    const UI_PopupListBox* node = FindNode();
    if (!node || !node->GetSelectedItem())
        return;

    QStyleOptionViewItem face;
    face.initFrom(this);
    face.widget = this;
    face.font = font();
    // Drops focus, hover and selection, so that the chosen entry is not painted as a highlighted
    // row inside the button.
    face.state &= QStyle::State_Enabled;
    face.rect = style()->subControlRect(QStyle::CC_ComboBox, &button, QStyle::SC_ComboBoxEditField, this);
    face.palette.setBrush(QPalette::Text, button.palette.buttonText());

    controls::CellContent content = node->GetContent(*node->GetSelectedItem(), ToPictureStates(button.state));
    content.checked.reset();
    PaintCell(painter, face, content, UI_PopupListBox::kTextMargin);
}

void ComboBox::keyPressEvent(QKeyEvent* event)
{
    // The four arrow keys have consecutive codes, from Left through Up and Right to Down. Without
    // Alt they are swallowed here, as QComboBox would change the choice at once.
    const bool isArrow = event->key() >= Qt::Key_Left && event->key() <= Qt::Key_Down;
    const bool opensList = (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        && (event->modifiers() & Qt::AltModifier);
    if (opensList)
        showPopup();
    else if (!isArrow)
        QComboBox::keyPressEvent(event);
}

void ComboBox::wheelEvent(QWheelEvent* event)
{
    // An ignored event goes on to the parent, so turning the wheel over the control scrolls what
    // is around it and leaves the choice alone.
    event->ignore();
}

void ComboBox::moveEvent(QMoveEvent*)
{
    // This covers moves within the parent; moves of the whole window arrive through the event
    // filter.
    RefreshListSoon();
}

} // namespace qelui::qt
