#pragma once

class QWidget;

namespace qelui::qt {

class WindowTracker;

/// Tells the windows of the program when activation passes from one to another, once Qt has settled where it
/// goes: first the window that lost it, then the one that gained it, each change once. Qt itself tells the
/// gain before the loss, and may pass activation back and forth while the desktop catches up.
namespace ActivationReporter {

/// A tracker is known from its construction to its destruction.
void Add(WindowTracker& tracker);
void Remove(WindowTracker& tracker);

/// Qt has told a change of activation; it is reported when the event loop next comes round.
void Changed();

} // namespace ActivationReporter

} // namespace qelui::qt
