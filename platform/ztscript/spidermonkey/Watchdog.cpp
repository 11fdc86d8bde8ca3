#include "ztscript/spidermonkey/Watchdog.h"

#include <algorithm>
#include <js/Interrupt.h>
#include <jsapi.h>
#include <vector>

namespace ZtScript::SpiderMonkey {

namespace {

/// So much of every pause is charged, or an endless loop of calls to the host would hardly use its budget.
constexpr std::chrono::milliseconds kChargedPause{1};
/// How often the engine is asked again to look at the clock, in case it was between two checks.
constexpr std::chrono::milliseconds kRequestInterval{1};

/// The engine's interrupt callback takes no data, so it finds the watchdogs here.
std::vector<Watchdog*>& watchdogs()
{
    static auto* all = new std::vector<Watchdog*>;
    return *all;
}

} // namespace

Watchdog::Watchdog(JSContext* context, Clock::duration budget)
    : mContext(context)
    , mBudget(budget)
{
    static const bool installed = JS_AddInterruptCallback(context, onInterrupt);
    (void)installed;
    watchdogs().push_back(this);
    if (budget > Clock::duration::zero())
        mTimer = std::jthread([this](const std::stop_token& stop) { watch(stop); });
}

Watchdog::~Watchdog()
{
    if (mTimer.joinable()) {
        mTimer.request_stop();
        mChanged.notify_all();
        mTimer.join();
    }
    std::erase(watchdogs(), this);
}

bool Watchdog::isOutOfTime() const
{
    const std::scoped_lock lock(mMutex);
    return mDeadline && Clock::now() > *mDeadline;
}

bool Watchdog::onInterrupt(JSContext*)
{
    return std::ranges::none_of(watchdogs(), &Watchdog::isOutOfTime);
}

void Watchdog::setDeadline(std::optional<Clock::time_point> deadline)
{
    {
        const std::scoped_lock lock(mMutex);
        mDeadline = deadline;
    }
    mChanged.notify_all();
}

void Watchdog::watch(const std::stop_token& stop)
{
    std::unique_lock lock(mMutex);
    while (!stop.stop_requested()) {
        if (!mDeadline) {
            mChanged.wait(lock, stop, [this] { return mDeadline.has_value(); });
            continue;
        }
        const Clock::time_point deadline = *mDeadline;
        if (mChanged.wait_until(lock, stop, deadline, [&] { return mDeadline != deadline; }))
            continue;
        if (mDeadline == deadline)
            JS_RequestInterruptCallback(mContext);
        mChanged.wait_for(lock, stop, kRequestInterval, [&] { return mDeadline != deadline; });
    }
}

Watchdog::Run::Run(Watchdog& watchdog)
    : mWatchdog(watchdog)
{
    {
        const std::scoped_lock lock(watchdog.mMutex);
        mIsOuter = !watchdog.mDeadline;
    }
    if (mIsOuter && watchdog.mBudget > Clock::duration::zero())
        watchdog.setDeadline(Clock::now() + watchdog.mBudget);
}

Watchdog::Run::~Run()
{
    if (mIsOuter)
        mWatchdog.setDeadline(std::nullopt);
}

Watchdog::Pause::Pause(Watchdog& watchdog)
    : mWatchdog(watchdog)
    , mStart(Clock::now())
{
    {
        const std::scoped_lock lock(watchdog.mMutex);
        mDeadline = watchdog.mDeadline;
    }
    watchdog.setDeadline(std::nullopt);
}

Watchdog::Pause::~Pause()
{
    if (mDeadline)
        mWatchdog.setDeadline(
            *mDeadline + std::max(Clock::now() - mStart - kChargedPause, Clock::duration::zero()));
}

} // namespace ZtScript::SpiderMonkey
