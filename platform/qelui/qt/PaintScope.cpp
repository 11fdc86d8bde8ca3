#include "qelui/qt/PaintScope.h"

#include <QApplication>
#include <QWindow>

namespace qelui::qt {

namespace {

int sOpenScopes = 0;

} // namespace

PaintScope::PaintScope(QWidget& widget)
    : mWindow(widget.window())
{
    ++sOpenScopes;
    mWindow->installEventFilter(this);
    if (QWindow* handle = mWindow->windowHandle())
        handle->installEventFilter(this);
}

PaintScope::~PaintScope()
{
    --sOpenScopes;
    if (mHeldBack && mWindow) {
        mWindow->update();
        // The window still counts on the request that was held back, and would not post another.
        QCoreApplication::postEvent(mWindow, new QEvent(QEvent::UpdateRequest));
    }
}

bool PaintScope::IsAnyOpen()
{
    return sOpenScopes > 0;
}

bool PaintScope::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    const bool paints = type == QEvent::UpdateRequest
        || (watched->isWindowType() && (type == QEvent::Expose || type == QEvent::Resize));
    mHeldBack = mHeldBack || paints;
    return paints;
}

} // namespace qelui::qt
