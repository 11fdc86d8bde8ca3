#include "ztscript/spidermonkey/Watchdog.h"

#include <algorithm>
#include <vector>

namespace ZtScript::SpiderMonkey {

namespace {

/// The watchdogs of the contexts of this thread; a context is used on the thread that made it.
thread_local std::vector<Watchdog*> tWatchdogs;

} // namespace

Watchdog::Watchdog(JSContext* context, Clock::duration budget)
    : TimeBudget(budget)
    , mContext(context)
{
    if (budget > Clock::duration::zero())
        mTimer.emplace(context);
    tWatchdogs.push_back(this);
}

Watchdog::~Watchdog()
{
    std::erase(tWatchdogs, this);
}

bool Watchdog::onInterrupt(JSContext* context)
{
    return std::ranges::all_of(tWatchdogs,
        [&](Watchdog* watchdog) { return watchdog->mContext != context || watchdog->allowsToGoOn(); });
}

void Watchdog::onStart()
{
    mOutOfTime = false;
    mTimer->fireBy(*getDeadline());
}

// A script that ran during the pause may have had the timer set for its own deadline, or have been ended by
// it.
void Watchdog::onResume()
{
    mTimer->fireBy(*getDeadline());
}

// The engine also calls for other reasons, and a pause moves the deadline later than the timer was set for:
// then the timer is set again.
bool Watchdog::allowsToGoOn()
{
    const std::optional<Clock::time_point>& deadline = getDeadline();
    if (!deadline)
        return true;
    if (isOverdue()) {
        mOutOfTime = true;
        return false;
    }
    mTimer->fireBy(*deadline);
    return true;
}

} // namespace ZtScript::SpiderMonkey
