#pragma once

#include "qelui/nodes/UI_Node.h"

class QKeyEvent;
class QSinglePointEvent;

namespace qelui::qt {

/// These take an event that Qt is about to deliver to `receiver`, a widget of `node`, along the way that
/// `UI_Node` describes. They return true when Qt must not deliver it.
bool RouteKey(ui::UI_Node& node, QWidget& receiver, QKeyEvent& event);
bool RouteMouse(ui::UI_Node& node, QWidget& receiver, QSinglePointEvent& event);

void RouteLeave(ui::UI_Node& node);

/// Moves the focus along the node tree of a window, round and round. False if no node takes it.
bool MoveFocus(ui::UI_Node& window, bool forward);

} // namespace qelui::qt
