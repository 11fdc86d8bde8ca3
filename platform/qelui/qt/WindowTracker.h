#pragma once

#include "qelui/windows/OS_Window.h"

#include <QMargins>
#include <QPointer>
#include <QWidget>

class QWindowStateChangeEvent;

namespace qelui::qt {

/// Places, shows and hides the widget of an `OS_Window`, and reports what happens to it, each change once.
class WindowTracker : public QObject {
public:
    using Report = std::function<void(ui::OS_Event)>;

    WindowTracker(ui::OS_Window& window, ui::WindowStyles styles, QWidget* owner, Report report);
    ~WindowTracker() override;

    const QWidget* GetWindowWidget() const;
    /// Tells the window that it has gained or lost activation; `ActivationReporter` decides when.
    void ReportActivation(bool active);

    QWidget* GetOwner() const { return mOwner; }
    /// The frame's margins as far as they are known: from the desktop, once the window is on screen; before,
    /// from the desktop's answer for windows that look like it, or else from the last window that was framed.
    QMargins GetFrameMargins() const;

    /// Sets the size of the content and, if given, its place. With `byFrame` it is the frame that keeps its
    /// place should the margins turn out to differ when the window is shown.
    void Place(QSize size, std::optional<QPoint> origin, bool byFrame = false);

    /// The window stays above `above`, which may be null.
    void Show(QWidget* above);
    /// Hides the window; asked while Qt is still showing it, once that is over.
    void Hide();
    void SetEnabled(bool enabled);
    void SetState(Qt::WindowState state, bool on);
    void WaitUntilExposed();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    /// Learns the margins of this look from the desktop the first time they are asked; null if it will not
    /// tell.
    std::optional<QMargins> GetKnownFrameMargins() const;
    bool IsDetour(const QEvent& event) const;
    bool IsHalfTold(const QEvent& event) const;
    /// Notes a geometry that the program gave the native window, which the desktop will confirm later.
    void AwaitEcho(const QRect& placed);
    void ReportDesktopGeometry();
    void ReportAppearance();
    void ReportGeometry(bool byUser);
    void ReportState(const QWindowStateChangeEvent& event);
    bool RequestClose(QEvent& event);
    bool HasFixedSize() const;

    ui::OS_Window& mWindow;
    ui::WindowStyles mStyles;
    QPointer<QWidget> mOwner;
    Report mReport;
    QRect mReported;
    std::vector<QRect> mEchoes;
    QSize mRequestedSize;
    std::optional<QPoint> mFrameOrigin;
    QPointer<QWidget> mFocusBeforeDisabling;
    bool mPlacing = false;
    bool mShowing = false;
    bool mHideWhenShown = false;
    bool mNewlyShown = false;
    bool mPainted = false;
    /// A change of state is followed by the geometry that the desktop gives it, which nobody drags.
    bool mAwaitingStateGeometry = false;
    /// The desktop's steps towards that geometry that have come so far.
    int mStateSteps = 0;
};

} // namespace qelui::qt
