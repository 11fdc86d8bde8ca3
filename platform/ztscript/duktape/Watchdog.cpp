#include "ztscript/duktape/Watchdog.h"

#include <algorithm>
#include <pthread.h>
#include <utility>

namespace ZtScript {

namespace {

constexpr std::size_t kLargestStackReserve = 2 << 20;

/// So much of every pause is charged, or an endless loop of calls to the host would hardly use its budget.
constexpr std::chrono::milliseconds kChargedPause{1};

} // namespace

Watchdog::Watchdog(Clock::duration budget)
    : mBudget(budget)
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return;
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    mEndOfStack = reinterpret_cast<std::uintptr_t>(lowest);
    mReserve = mFullReserve = std::min(size / 2, kLargestStackReserve);
}

bool Watchdog::isOutOfStack() const
{
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return frame - mEndOfStack < mReserve;
}

Watchdog::Run::Run(Watchdog& watchdog)
    : mWatchdog(watchdog)
    , mOuterDeadline(watchdog.mDeadline)
{
    if (!mOuterDeadline && watchdog.mBudget > Clock::duration::zero())
        watchdog.mDeadline = Clock::now() + watchdog.mBudget;
}

Watchdog::Run::~Run()
{
    if (!mOuterDeadline)
        mWatchdog.mDeadline.reset();
}

Watchdog::Pause::Pause(Watchdog& watchdog)
    : mWatchdog(watchdog)
    , mDeadline(std::exchange(watchdog.mDeadline, std::nullopt))
    , mStart(Clock::now())
{
}

Watchdog::Pause::~Pause()
{
    if (mDeadline)
        mWatchdog.mDeadline =
            *mDeadline + std::max(Clock::now() - mStart - kChargedPause, Clock::duration::zero());
}

} // namespace ZtScript
