#include "qelui/windows/UI_Dialog.h"

#include "qelui/qt/PaintScope.h"
#include "qelui/qt/WindowTracker.h"
#include "qelui/qt/WindowWidget.h"

#include <QApplication>
#include <QScopedValueRollback>

namespace qelui::ui {

namespace {

UI_Dialog* sInnermost = nullptr;

} // namespace

UI_Dialog::UI_Dialog(WindowStyles styles, PlatformWindow owner)
    : OS_Window(WindowKind::Dialog, styles, owner)
{
}

void UI_Dialog::RunModal()
{
    if (mLoop || std::exchange(mClosePosted, false))
        return;

    const NodePtr hold(this);
    QEventLoop loop;
    {
        QWidget* const above = sInnermost ? sInnermost->GetPlatformWindow() : GetOwnerWindow();
        const QScopedValueRollback innermost(sInnermost, this);
        const QScopedValueRollback running(mLoop, &loop);
        GetTracker().Show(above);
        UI_Activate();
        if (!mClosePosted)
            loop.exec(QEventLoop::DialogExec);
        UI_Show(false);
    }
    mClosePosted = false;
    GetWidgetAs<qt::WindowWidget>().ReleaseNativeWindow();
}

void UI_Dialog::PostClose()
{
    mClosePosted = true;
    if (mLoop) {
        mLoop->quit();
        UI_Show(false);
    }
}

void UI_Dialog::ModalDuring()
{
    if (mLoop && !qt::PaintScope::IsAnyOpen())
        QCoreApplication::processEvents();
}

bool UI_Dialog::UI_HandleKey(const KeyboardEvent& event)
{
    const bool isEscape = event.GetCode() == KeyboardCode::Escape;
    if (!event.IsActionKeyDown() || !(isEscape || event.IsReturnOrEnter()))
        return false;
    (isEscape ? mEscapeKey : mReturnKey)();
    return true;
}

} // namespace qelui::ui
