/*
 * Declares the conversions from Qt's key events and modifiers to the toolkit's own.
 */
#pragma once

#include "qelui/events/KeyboardEvent.h"

#include <Qt>

class QKeyEvent;

namespace qelui::qt {

QELUI_API ui::KeyboardEvent ToKeyboardEvent(const QKeyEvent& event);
ui::ModKeys ToModKeys(Qt::KeyboardModifiers modifiers);

} // namespace qelui::qt
