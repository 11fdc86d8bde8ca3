#pragma once

#include "qelui/events/KeyboardEvent.h"

class QKeyEvent;
class QSinglePointEvent;

/// Qt cannot be asked which keys are held, so `events/InputState.h` answers from the events that nodes have
/// seen.
namespace qelui::qt {

void TrackKey(const ui::KeyboardEvent& key, const QKeyEvent& event);
void TrackMouse(const QSinglePointEvent& event);

/// For a window that loses the keyboard, and will not see the keys go up.
void ForgetHeldInput();

} // namespace qelui::qt
