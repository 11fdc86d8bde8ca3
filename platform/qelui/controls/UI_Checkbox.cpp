/*
 * Supplies a QCheckBox, wrapped in WithoutArrowKeys, as the widget that UI_MarkButton reads and
 * sets.
 */
#include "qelui/controls/UI_Checkbox.h"

#include "qelui/qt/WithoutArrowKeys.h"

#include <QCheckBox>

namespace qelui::controls {

UI_Checkbox::UI_Checkbox(ui::UI_Container* parent)
    : UI_MarkButton(std::make_unique<qt::WithoutArrowKeys<QCheckBox>>(WidgetParentFor(parent)), parent)
{
}

} // namespace qelui::controls
