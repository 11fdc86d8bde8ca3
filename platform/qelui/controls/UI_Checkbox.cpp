#include "qelui/controls/UI_Checkbox.h"

#include "qelui/qt/WithoutArrowKeys.h"

#include <QCheckBox>

namespace qelui::controls {

UI_Checkbox::UI_Checkbox()
    : UI_MarkButton(std::make_unique<qt::WithoutArrowKeys<QCheckBox>>())
{
}

} // namespace qelui::controls
