#include "qelui/windows/Desktop.h"

#include "qelui/qt/Conversions.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace qelui::ui {

namespace {

const char* const kBlockerName = "qelui.inputBlocker";

// All the input of a window's widgets passes through its QWindow.
class InputBlocker : public QObject {
public:
    explicit InputBlocker(QWindow& window)
        : QObject(&window)
    {
        setObjectName(kBlockerName);
        window.installEventFilter(this);
    }

private:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close && event->spontaneous()) {
            event->ignore();
            return true;
        }
        // What was pressed before the window was blocked must still be let go.
        return event->isInputEvent() && event->type() != QEvent::MouseButtonRelease
            && event->type() != QEvent::KeyRelease;
    }
};

} // namespace

std::vector<OS_MonitorInfo> GetMonitors()
{
    std::vector<OS_MonitorInfo> monitors;
    for (const QScreen* screen : QGuiApplication::screens()) {
        monitors.push_back({qt::ToRect(screen->geometry()), qt::ToRect(screen->availableGeometry()),
            screen == QGuiApplication::primaryScreen()});
    }
    return monitors;
}

bool SetWindowTakesInput(QWidget& window, bool takesInput)
{
    QWindow* handle = window.window()->windowHandle();
    if (!handle)
        return true;

    QObject* blocker = handle->findChild<QObject*>(kBlockerName, Qt::FindDirectChildrenOnly);
    const bool tookInput = blocker == nullptr;
    if (takesInput)
        delete blocker;
    else if (tookInput)
        new InputBlocker(*handle);
    return tookInput;
}

} // namespace qelui::ui
