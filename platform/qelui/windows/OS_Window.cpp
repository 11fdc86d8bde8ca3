#include "qelui/windows/OS_Window.h"

#include "qelcore/config/ClientIdentity.h"
#include "qelui/events/CallbackScope.h"
#include "qelui/qt/Application.h"
#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"
#include "qelui/qt/PaintScope.h"
#include "qelui/qt/WindowCapture.h"
#include "qelui/qt/WindowTracker.h"
#include "qelui/qt/WindowWidget.h"

#include <QApplication>
#include <QTimer>

namespace qelui::ui {

OS_Window::OS_Window(WindowKind kind, WindowStyles styles, PlatformWindow owner)
    : UI_Container(std::make_unique<qt::WindowWidget>(kind, styles))
    , mTracker(std::make_unique<qt::WindowTracker>(
          *this, styles, owner, [this](auto event) { HandleOSEvent(event); }))
{
    qt::Application::Share()->ApplyThemePalette(GetWidget());
    UI_SetContentSize(0, 0);
}

OS_Window::OS_Window(QWidget& hostWindow)
    : UI_Container(hostWindow)
    , mTracker(std::make_unique<qt::WindowTracker>(*this,
          WindowStyles{WindowStyle::Caption, WindowStyle::ThickFrame}, nullptr,
          [this](auto event) { HandleOSEvent(event); }))
{
}

OS_Window::~OS_Window() = default;

void OS_Window::UI_Initialize()
{
    if (qt::Application::Share()->IsHosts())
        return;
    const qelcore::config::ClientIdentity& client = qelcore::config::GetClientIdentity();
    QCoreApplication::setOrganizationName(qt::ToQString(client.companyName));
    QCoreApplication::setApplicationName(qt::ToQString(client.clientName));
    QCoreApplication::setApplicationVersion(
        qt::ToQString(client.internalVersion + u'.' + client.buildNumber));
}

PlatformWindow OS_Window::GetOwnerWindow() const
{
    return mTracker->GetOwner();
}

void OS_Window::UI_SetContentView(NodePtr view)
{
    mContentView = view;
    view->UI_Show(true);
    ChildPushBack(std::move(view));
    FitContentView();
}

void OS_Window::FitContentView()
{
    if (mContentView)
        mContentView->UI_SetLocalRectF(UI_GetOwnRectF());
}

WideString OS_Window::UI_GetTitle() const
{
    return qt::ToWideString(
        GetWidget().windowTitle().replace(QStringLiteral("[*][*]"), QStringLiteral("[*]")));
}

void OS_Window::UI_SetTitle(WideStringView title)
{
    GetWidget().setWindowTitle(qt::ToWindowTitle(title));
}

void OS_Window::UI_SetOSEventFunction(ui::CallbackFunction<void(OS_Event)> function)
{
    mOSEvent.Set(std::move(function));
}

void OS_Window::HandleOSEvent(OS_Event event)
{
    if (event == OS_Event::Sizing || event == OS_Event::Size)
        FitContentView();
    mOSEvent(event);
}

void OS_Window::UI_CallAfterEvent(ui::CallbackFunction<void()> function)
{
    mAfterEvent.Set(std::move(function));
    if (std::exchange(mAfterEventPosted, true))
        return;
    QTimer::singleShot(0, GetSignalContext(), [this] {
        mAfterEventPosted = false;
        mAfterEvent();
    });
}

void OS_Window::UI_SetLocalRectF(const RectF& content)
{
    const QRect rect = qt::ToQRect(content);
    mTracker->Place(rect.size(), rect.topLeft());
}

void OS_Window::UI_SetContentSize(int width, int height)
{
    mTracker->Place({width, height}, std::nullopt);
}

Rect OS_Window::UI_GetGlobalStructureRect() const
{
    return qt::ToRect(GetWidget().geometry() + mTracker->GetFrameMargins());
}

void OS_Window::UI_SetGlobalStructureRect(const Rect& frame)
{
    const QRect content = qt::ToQRect(qt::ToRectF(frame)) - mTracker->GetFrameMargins();
    mTracker->Place(content.size(), content.topLeft(), true);
}

void OS_Window::UI_Show(bool show)
{
    const CallbackScope scope(*this);
    if (show) {
        mTracker->Show(GetOwnerWindow());
    } else {
        qt::WindowCapture::Finish(GetWidget());
        mTracker->Hide();
    }
}

void OS_Window::UI_SetEnabled(bool enabled)
{
    const CallbackScope scope(*this);
    mTracker->SetEnabled(enabled);
}

void OS_Window::UI_Activate()
{
    if (!UI_IsShown())
        return;
    const CallbackScope scope(*this);
    GetWidget().raise();
    GetWidget().activateWindow();

    // Hiding makes a window inactive at once. If it is back before the desktop has taken the focus from it,
    // Qt sees no change of focus and would leave it so.
    if (QGuiApplication::focusWindow() == GetWidget().windowHandle() && !UI_IsActive()) {
        QT_IGNORE_DEPRECATIONS(QApplication::setActiveWindow(&GetWidget());)
    }
}

bool OS_Window::UI_IsActive() const
{
    return QApplication::activeWindow() == &GetWidget();
}

void OS_Window::UI_UpdateKeyboardFocusStateDueToLoss()
{
    const CallbackScope scope(*this);
    if (QWidget* focused = GetWidget().focusWidget())
        focused->clearFocus();
}

bool OS_Window::UI_IsMinimized() const
{
    return GetWidget().isMinimized();
}

void OS_Window::UI_Minimize(bool minimize)
{
    const CallbackScope scope(*this);
    mTracker->SetState(Qt::WindowMinimized, minimize);
}

bool OS_Window::UI_IsMaximized() const
{
    return GetWidget().isMaximized();
}

void OS_Window::UI_Maximize(bool maximize)
{
    const CallbackScope scope(*this);
    mTracker->SetState(Qt::WindowMaximized, maximize);
}

void OS_Window::UI_SetOpacity(double opacity)
{
    mOpacity = qt::ClampToUnit(opacity);
    GetWidget().setWindowOpacity(mOpacity);
}

void OS_Window::UI_UpdateNow()
{
    if (qt::PaintScope::IsAnyOpen() || !UI_IsShown())
        return;
    const NodePtr hold(this);
    mTracker->WaitUntilExposed();
    QCoreApplication::sendPostedEvents(&GetWidget(), QEvent::UpdateRequest);
    qt::WindowCapture::Finish(GetWidget());
}

void OS_Window::UI_ThemeChanged()
{
    if (!UI_IsHosts())
        qt::Application::Share()->ApplyThemePalette(GetWidget());
    UI_Invalidate();
}

} // namespace qelui::ui
