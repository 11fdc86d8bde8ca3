/*
 * Keeps the mark in the Qt button itself, where setting it emits no click and so sends no change
 * message.
 */
#include "qelui/controls/UI_MarkButton.h"

#include <QAbstractButton>

namespace qelui::controls {

bool UI_MarkButton::GetValue() const
{
    return GetWidgetAs<QAbstractButton>().isChecked();
}

void UI_MarkButton::SetValue(bool checked)
{
    GetWidgetAs<QAbstractButton>().setChecked(checked);
}

} // namespace qelui::controls
