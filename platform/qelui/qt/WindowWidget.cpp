#include "qelui/qt/WindowWidget.h"

#include "qelui/qt/InputRouting.h"
#include "qelui/qt/NodeBridge.h"

namespace qelui::qt {

namespace {

using ui::WindowKind;
using ui::WindowStyle;

Qt::WindowFlags ToWindowFlags(WindowKind kind, ui::WindowStyles styles)
{
    Qt::WindowFlags flags = kind == WindowKind::Dialog ? Qt::Dialog
        : kind == WindowKind::Palette                  ? Qt::Tool
                                                       : Qt::Window;
    if (!styles.Has(WindowStyle::Caption))
        return flags | Qt::FramelessWindowHint;

    flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
    flags.setFlag(Qt::WindowCloseButtonHint, styles.Has(WindowStyle::CloseBox));
    flags.setFlag(Qt::WindowMinimizeButtonHint, styles.Has(WindowStyle::MinimizeBox));
    flags.setFlag(Qt::WindowMaximizeButtonHint, styles.Has(WindowStyle::MaximizeBox));
    return flags;
}

} // namespace

WindowWidget::WindowWidget(WindowKind kind, ui::WindowStyles styles)
    : QWidget(nullptr, ToWindowFlags(kind, styles))
{
    setAttribute(Qt::WA_QuitOnClose, false);
    setAttribute(Qt::WA_ShowWithoutActivating, kind != WindowKind::Dialog);
    setAttribute(Qt::WA_AlwaysShowToolTips);
}

bool WindowWidget::focusNextPrevChild(bool next)
{
    ui::UI_Node* window = NodeOf(*this);
    return window && MoveFocus(*window, next);
}

} // namespace qelui::qt
