/*
 * Passes `UI_Container` its widget: a plain one made in the parent's widget, the host's, or one
 * from a subclass.
 */
#include "qelui/nodes/UI_SubView.h"

#include <QWidget>

namespace qelui::ui {

UI_SubView::UI_SubView(UI_Container* parent)
    : UI_SubView(std::make_unique<QWidget>(WidgetParentFor(parent)), parent)
{
}

UI_SubView::UI_SubView(QWidget& hostWidget)
    : UI_Container(hostWidget)
{
}

UI_SubView::UI_SubView(std::unique_ptr<QWidget> widget, UI_Container* parent)
    : UI_Container(std::move(widget), parent)
{
}

} // namespace qelui::ui
