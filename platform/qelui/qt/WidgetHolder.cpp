#include "qelui/qt/WidgetHolder.h"

#include "qelui/events/CallbackScope.h"

#include <QApplication>
#include <QWidget>

namespace qelui::qt {

namespace {

// Marks the widgets of ours that lie directly in one of the host's.
const char* const kGuestProperty = "qelui.guest";

} // namespace

WidgetHolder::WidgetHolder(std::unique_ptr<QWidget> widget, WidgetHolder* parent)
    : mParent(parent)
    , mWidget(widget.release())
    , mIsHosts(false)
    , mOwnsWidget(true)
{
    mApplication->ApplyStyle(*mWidget);
    // Showing polishes a widget anyway, and Qt searches all waiting events whenever it posts or drops one.
    QCoreApplication::removePostedEvents(mWidget, QEvent::PolishRequest);
}

WidgetHolder::WidgetHolder(QWidget& hostWidget)
    : mWidget(&hostWidget)
    , mIsHosts(true)
    , mOwnsWidget(false)
    , mDeletionWatch(std::make_unique<QObject>())
{
    QObject::connect(mWidget, &QObject::destroyed, mDeletionWatch.get(), [this] { ReplaceHostWidget(); });
}

WidgetHolder::~WidgetHolder()
{
    // A host may have destroyed its application first, and then no widget can be deleted safely.
    if (!mOwnsWidget || !qApp)
        return;
    if (ui::CallbackScope::IsAnyOpen())
        mWidget->deleteLater();
    else
        delete mWidget;
}

void WidgetHolder::MoveInto(WidgetHolder& parent)
{
    if (parent.mIsHosts)
        mWidget->setProperty(kGuestProperty, true);
    // A widget that comes back goes on top; one that was just made in its parent is there already.
    if (mWidget->parentWidget() != parent.mWidget)
        mWidget->setParent(parent.mWidget);
    else if (parent.mWidget->children().constLast() != mWidget)
        mWidget->raise();
    mParent = &parent;
}

void WidgetHolder::ReplaceHostWidget()
{
    // The host's widget is about to delete its children, and ours are not its to delete.
    const QObjectList children = std::exchange(mWidget, new QWidget)->children();
    mOwnsWidget = true;
    mWidget->setAttribute(Qt::WA_DontShowOnScreen);
    for (QObject* child : children) {
        if (child->property(kGuestProperty).toBool())
            static_cast<QWidget*>(child)->setParent(mWidget);
    }
}

} // namespace qelui::qt
