#include "qelui/qt/WindowTracker.h"

#include "qelui/events/CallbackScope.h"
#include "qelui/qt/ActivationReporter.h"
#include "qelui/qt/FrameExtents.h"
#include "qelui/qt/InputTracking.h"
#include "qelui/qt/NodeBridge.h"
#include "qelui/qt/WindowCapture.h"
#include "qelui/qt/Xcb.h"

#include <QApplication>
#include <QHash>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWindow>

namespace qelui::qt {

namespace {

using namespace std::chrono_literals;
using ui::OS_Event;

// Qt does not map an empty window, and the desktop cannot hold the pixels of a huge one.
constexpr QSize kSmallestWindow(1, 1);
constexpr QSize kLargestWindow(16384, 16384);
constexpr auto kLongestWaitForExposure = 2s;
// A desktop may leave some changes unanswered; those must not hide a later move of the user's.
constexpr std::size_t kMostAwaitedEchoes = 16;
// A window manager that takes the question answers at once; one that is busy must not hold up the script.
constexpr auto kLongestWaitForFrameExtents = 200ms;
// The desktop maximizes or restores a window in a step or two; one that never looks done is told anyway.
constexpr int kMostStepsOfAState = 4;

// The frames that the desktop gives windows of each look, learnt from the first of them; null when the
// desktop would not tell. A maximized window is not a measure of its look.
QHash<Qt::WindowFlags::Int, std::optional<QMargins>> sMarginsByLook;
QMargins sLastKnownMargins;

bool IsExposed(const QWidget& window)
{
    return window.windowHandle() && window.windowHandle()->isExposed();
}

} // namespace

WindowTracker::WindowTracker(ui::OS_Window& window, ui::WindowStyles styles, QWidget* owner, Report report)
    : mWindow(window)
    , mStyles(styles)
    , mOwner(owner)
    , mReport(std::move(report))
    , mReported(window.GetWidget().geometry())
    , mRequestedSize(mReported.size())
{
    window.GetWidget().installEventFilter(this);
    ActivationReporter::Add(*this);
}

WindowTracker::~WindowTracker()
{
    ActivationReporter::Remove(*this);
}

const QWidget* WindowTracker::GetWindowWidget() const
{
    return &mWindow.GetWidget();
}

void WindowTracker::ReportActivation(bool active)
{
    const ui::CallbackScope scope(mWindow);
    mReport(active ? OS_Event::Activate : OS_Event::Deactivate);
}

QMargins WindowTracker::GetFrameMargins() const
{
    return GetKnownFrameMargins().value_or(sLastKnownMargins);
}

std::optional<QMargins> WindowTracker::GetKnownFrameMargins() const
{
    if (!mStyles.Has(ui::WindowStyle::Caption))
        return QMargins();
    QWidget& widget = mWindow.GetWidget();
    const Qt::WindowFlags::Int look = widget.windowFlags().toInt();
    if (IsExposed(widget)) {
        sLastKnownMargins = widget.windowHandle()->frameMargins();
        if (widget.windowState() == Qt::WindowNoState)
            sMarginsByLook.insert(look, sLastKnownMargins);
        return sLastKnownMargins;
    }
    // The host's window is the host's to make.
    if (mWindow.UI_IsHosts())
        return std::nullopt;
    auto known = sMarginsByLook.find(look);
    if (known == sMarginsByLook.end())
        known = sMarginsByLook.insert(look, FrameExtents::Learn(widget, kLongestWaitForFrameExtents));
    if (*known)
        sLastKnownMargins = **known;
    return *known;
}

bool WindowTracker::HasFixedSize() const
{
    return !mStyles.Has(ui::WindowStyle::ThickFrame) && !mWindow.GetWidget().isMaximized();
}

void WindowTracker::Place(QSize size, std::optional<QPoint> origin, bool byFrame)
{
    QWidget& widget = mWindow.GetWidget();
    const QRect before = widget.geometry();
    mRequestedSize = size.expandedTo(kSmallestWindow).boundedTo(kLargestWindow);
    {
        const QScopedValueRollback placing(mPlacing, true);
        if (HasFixedSize())
            widget.setFixedSize(mRequestedSize);
        if (origin)
            widget.setGeometry(QRect(*origin, mRequestedSize));
        else
            widget.resize(mRequestedSize);
    }
    if (origin) {
        mFrameOrigin.reset();
        // Unless the frame is known, the desktop is told to place it, and the content goes where it falls.
        if (byFrame && !widget.isVisible() && !GetKnownFrameMargins()) {
            const QMargins margins = GetFrameMargins();
            mFrameOrigin = *origin - QPoint(margins.left(), margins.top());
        }
    }
    if (widget.internalWinId() && widget.geometry() != before)
        AwaitEcho(widget.geometry());
    ReportGeometry(false);
}

void WindowTracker::Show(QWidget* above)
{
    QWidget& widget = mWindow.GetWidget();
    if (widget.isVisible())
        return;
    if (const auto origin = std::exchange(mFrameOrigin, std::nullopt))
        widget.move(*origin);
    if (above && above->window()->windowHandle()) {
        widget.winId();
        widget.windowHandle()->setTransientParent(above->window()->windowHandle());
    }
    mNewlyShown = true;
    mPainted = false;
    {
        const QScopedValueRollback showing(mShowing, true);
        widget.setVisible(true);
    }
    if (std::exchange(mHideWhenShown, false)) {
        widget.hide();
        return;
    }
    ReportGeometry(false);
    WindowCapture::NoteShown(widget);
}

void WindowTracker::Hide()
{
    // Qt sends the first move and resize before it counts the window as visible. Hidden from their handlers,
    // the window would count as hidden and visible at once, and no later show or hide would reach the screen.
    if (mShowing)
        mHideWhenShown = true;
    else
        mWindow.GetWidget().hide();
}

void WindowTracker::SetEnabled(bool enabled)
{
    QWidget& widget = mWindow.GetWidget();
    if (enabled == widget.isEnabled())
        return;

    // Qt forgets which widget of a disabled window had the focus.
    if (!enabled)
        mFocusBeforeDisabling = widget.focusWidget();
    widget.setEnabled(enabled);
    if (enabled && mFocusBeforeDisabling)
        mFocusBeforeDisabling->setFocus();
}

void WindowTracker::SetState(Qt::WindowState state, bool on)
{
    QWidget& widget = mWindow.GetWidget();
    if (widget.windowState().testFlag(state) == on)
        return;
    // The desktop does not maximize a window of fixed size.
    if (state == Qt::WindowMaximized && on && HasFixedSize())
        widget.setFixedSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    widget.setWindowState(widget.windowState().setFlag(state, on));
}

void WindowTracker::WaitUntilExposed()
{
    const auto isAwaited = [this] {
        const QWidget& widget = mWindow.GetWidget();
        return widget.isVisible() && !widget.isMinimized() && !IsExposed(widget);
    };
    if (!mNewlyShown)
        return;
    mNewlyShown = false;

    QTimer timeout;
    timeout.setSingleShot(true);
    timeout.start(kLongestWaitForExposure);
    // A window can count as exposed while the event that says so, and paints it, is still waiting.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    while (isAwaited() && timeout.isActive())
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents | QEventLoop::WaitForMoreEvents);
}

bool WindowTracker::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (mPlacing || IsDetour(*event) || IsHalfTold(*event))
            break;
        if (event->spontaneous())
            ReportDesktopGeometry();
        else
            ReportGeometry(false);
        break;
    case QEvent::Paint:
        if (!std::exchange(mPainted, true))
            ReportAppearance();
        break;
    case QEvent::WindowStateChange:
        ReportState(static_cast<const QWindowStateChangeEvent&>(*event));
        break;
    case QEvent::WindowActivate:
        ActivationReporter::Changed();
        break;
    case QEvent::WindowDeactivate:
        ForgetHeldInput();
        ActivationReporter::Changed();
        break;
    case QEvent::Close:
        return RequestClose(*event);
    default:
        break;
    }
    return false;
}

// While the desktop frames a window, it may move it about before it puts it where it was asked to.
bool WindowTracker::IsDetour(const QEvent& event) const
{
    return event.type() == QEvent::Move && event.spontaneous() && !mPainted && !mWindow.UI_IsHosts()
        && mWindow.GetWidget().testAttribute(Qt::WA_Moved);
}

// Qt tells the new size and the new place of one change apart, and the widget has both only after the second.
bool WindowTracker::IsHalfTold(const QEvent& event) const
{
    const QWidget& widget = mWindow.GetWidget();
    return event.spontaneous() && widget.windowHandle()
        && widget.windowHandle()->geometry() != widget.geometry();
}

void WindowTracker::ReportAppearance()
{
    // A detour may have ended elsewhere. That is told later, since the client must not act during a paint.
    QTimer::singleShot(0, this, [this] { ReportGeometry(false); });
    mReport(OS_Event::Framed);
}

void WindowTracker::AwaitEcho(const QRect& placed)
{
    if (mEchoes.size() == kMostAwaitedEchoes)
        mEchoes.erase(mEchoes.begin());
    mEchoes.push_back(placed);
}

void WindowTracker::ReportDesktopGeometry()
{
    // The desktop answers each change that the program made with the geometry it then had, some time later.
    // Those were told when they were made; the window is back where the program put it by the last answer.
    // Qt gives the widget only the part of an answer that differs from the one before, so the answer is
    // read from the native window.
    const QWindow& native = *mWindow.GetWidget().windowHandle();
    const QRect now = native.geometry();
    if (const auto echo = std::ranges::find(mEchoes, now); echo != mEchoes.end()) {
        mEchoes.erase(mEchoes.begin(), echo + 1);
        return;
    }
    mEchoes.clear();
    // Maximizing and restoring are told once, when the desktop's last step has come.
    if (mAwaitingStateGeometry && ++mStateSteps < kMostStepsOfAState && Xcb::IsOutrun(native))
        return;
    mStateSteps = 0;
    const bool followsState = std::exchange(mAwaitingStateGeometry, false);
    ReportGeometry(mPainted && !followsState && !mWindow.UI_IsMaximized());
}

void WindowTracker::ReportGeometry(bool byUser)
{
    const ui::CallbackScope scope(mWindow);
    const QRect now = mWindow.GetWidget().geometry();
    const QRect before = std::exchange(mReported, now);
    if (now.topLeft() != before.topLeft()) {
        if (byUser)
            mReport(OS_Event::Moving);
        mReport(OS_Event::Move);
    }
    if (now.size() != before.size()) {
        if (byUser)
            mReport(OS_Event::Sizing);
        mReport(OS_Event::Size);
    }
}

void WindowTracker::ReportState(const QWindowStateChangeEvent& event)
{
    const ui::CallbackScope scope(mWindow);
    if (HasFixedSize())
        Place(mRequestedSize, std::nullopt);
    // Maximizing and restoring resize the window once the desktop has done it, and that tells the new state.
    const bool resizes = (event.oldState() ^ mWindow.GetWidget().windowState()).testFlag(Qt::WindowMaximized);
    mAwaitingStateGeometry = resizes && mWindow.GetWidget().isVisible();
    mStateSteps = 0;
    if (!mAwaitingStateGeometry)
        mReport(OS_Event::Size);
}

bool WindowTracker::RequestClose(QEvent& event)
{
    // When and whether its own windows close is the host's decision.
    if (mWindow.UI_IsHosts())
        return false;

    const ui::CallbackScope scope(mWindow);
    if (mWindow.UI_IsEnabled())
        mReport(OS_Event::Close);
    // A refusal would also stop a host that is quitting.
    event.setAccepted(!mWindow.UI_IsShown());
    return true;
}

} // namespace qelui::qt
