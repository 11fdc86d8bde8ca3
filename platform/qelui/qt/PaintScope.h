#pragma once

#include "qelui/Basics.h"

#include <QPointer>
#include <QWidget>

namespace qelui::qt {

/// Brackets the drawing of a widget by a client, which may do anything meanwhile, such as open a dialog.
/// Events that would paint the window again from inside are held back until the scope ends.
class QELUI_API PaintScope : private QObject {
public:
    explicit PaintScope(QWidget& widget);
    ~PaintScope() override;

    static bool IsAnyOpen();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;

    QPointer<QWidget> mWindow;
    bool mHeldBack = false;
};

} // namespace qelui::qt
