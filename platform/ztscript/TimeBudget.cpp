#include "ztscript/TimeBudget.h"

#include <algorithm>
#include <utility>

namespace ZtScript {

namespace {

/// So much of every pause is charged, or an endless loop of calls to the host would hardly use its budget.
constexpr std::chrono::milliseconds kChargedPause{1};

} // namespace

TimeBudget::TimeBudget(Clock::duration budget)
    : mBudget(budget)
{
}

TimeBudget::Run::Run(TimeBudget& budget)
    : mBudget(budget)
    , mOuterDeadline(budget.mDeadline)
{
    if (mOuterDeadline || budget.mBudget <= Clock::duration::zero())
        return;
    budget.mDeadline = Clock::now() + budget.mBudget;
    budget.onStart();
}

TimeBudget::Run::~Run()
{
    if (!mOuterDeadline)
        mBudget.mDeadline.reset();
}

TimeBudget::Pause::Pause(TimeBudget& budget)
    : mBudget(budget)
    , mDeadline(std::exchange(budget.mDeadline, std::nullopt))
    , mStart(Clock::now())
{
}

TimeBudget::Pause::~Pause()
{
    if (!mDeadline)
        return;
    mBudget.mDeadline = *mDeadline + std::max(Clock::now() - mStart - kChargedPause, Clock::duration::zero());
    mBudget.onResume();
}

} // namespace ZtScript
