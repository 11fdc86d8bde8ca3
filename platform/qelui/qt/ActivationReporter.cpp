#include "qelui/qt/ActivationReporter.h"

#include "qelui/qt/WindowTracker.h"

#include <QApplication>
#include <QTimer>

#include <algorithm>
#include <vector>

namespace qelui::qt::ActivationReporter {

namespace {

std::vector<WindowTracker*> sTrackers;
// The window that was last told that it is active, until it is told that it is not.
WindowTracker* sToldActive = nullptr;
bool sReportPending = false;

WindowTracker* findTracker(const QWidget* window)
{
    const auto found = std::ranges::find_if(
        sTrackers, [window](const WindowTracker* tracker) { return tracker->GetWindowWidget() == window; });
    return found == sTrackers.end() ? nullptr : *found;
}

void reportSettled()
{
    WindowTracker* const now = findTracker(QApplication::activeWindow());
    WindowTracker* const before = std::exchange(sToldActive, now);
    if (now == before)
        return;
    if (before)
        before->ReportActivation(false);
    // The handler may have moved activation on, or ended the window; the next report tells that.
    if (now && sToldActive == now)
        now->ReportActivation(true);
}

} // namespace

void Add(WindowTracker& tracker)
{
    sTrackers.push_back(&tracker);
}

void Remove(WindowTracker& tracker)
{
    std::erase(sTrackers, &tracker);
    if (sToldActive == &tracker)
        sToldActive = nullptr;
}

void Changed()
{
    if (std::exchange(sReportPending, true))
        return;
    QTimer::singleShot(0, qApp, [] {
        sReportPending = false;
        reportSettled();
    });
}

} // namespace qelui::qt::ActivationReporter
