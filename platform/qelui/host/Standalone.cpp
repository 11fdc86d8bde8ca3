#include "qelui/host/Standalone.h"

#include "qelui/qt/Application.h"
#include "qelui/qt/WindowCapture.h"

#include <QApplication>
#include <QWindow>
#include <dlfcn.h>

namespace qelui::host {

namespace {

const char* const kPlatformVariable = "QT_QPA_PLATFORM";
const char* const kXcbLibrary = "libxcb.so.1";

bool sOffscreenChosen = false;

// Qt aborts the process when it cannot reach the server, so the server is tried first.
bool XServerAnswers()
{
    // The connection stays open, because a server resets itself when its only client leaves.
    static void* connection = nullptr;
    if (connection || qEnvironmentVariableIsEmpty("DISPLAY"))
        return connection != nullptr;

    // The library is loaded already when Qt's libraries are, and finding it by QLibrary would take longer
    // than the server takes to answer. It stays loaded, as the connection does.
    void* xcb = dlopen(kXcbLibrary, RTLD_LAZY);
    if (!xcb)
        return false;
    const auto connect = reinterpret_cast<void* (*)(const char*, int*)>(dlsym(xcb, "xcb_connect"));
    const auto hasError = reinterpret_cast<int (*)(void*)>(dlsym(xcb, "xcb_connection_has_error"));
    if (!connect || !hasError)
        return false;
    void* attempt = connect(nullptr, nullptr);
    connection = hasError(attempt) ? nullptr : attempt;
    return connection != nullptr;
}

bool IsAnyWindowShown()
{
    return std::ranges::any_of(QGuiApplication::topLevelWindows(), &QWindow::isVisible);
}

} // namespace

bool HasDisplay()
{
    const QByteArray platform = qgetenv(kPlatformVariable);
    return qApp || sOffscreenChosen || (!platform.isEmpty() && platform != "xcb") || XServerAnswers();
}

void UseOffscreenDisplay()
{
    sOffscreenChosen = true;
}

bool UsesOffscreenDisplay()
{
    return sOffscreenChosen || !HasDisplay();
}

void RunWhileWindowsAreShown()
{
    if (!qApp)
        return;

    const auto application = qt::Application::Share();
    // What the script left waiting is delivered even when no window is left, as a host's loop would: a widget
    // deleted with an event still posted to it makes Qt search the whole queue, once for each such widget.
    QCoreApplication::sendPostedEvents();
    while (IsAnyWindowShown()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

void CaptureFirstWindow(std::string path, std::function<void(bool saved)> done)
{
    qt::WindowCapture::Request(std::move(path), std::move(done));
}

} // namespace qelui::host
