#pragma once

#include "qelui/windows/WindowStyle.h"

#include <QWidget>

namespace qelui::qt {

/// The widget of a window that the toolkit has made.
class WindowWidget : public QWidget {
public:
    WindowWidget(ui::WindowKind kind, ui::WindowStyles styles);

    /// Frees the native window and its pixels. The next show makes new ones.
    void ReleaseNativeWindow() { destroy(); }

private:
    bool focusNextPrevChild(bool next) override;
};

} // namespace qelui::qt
