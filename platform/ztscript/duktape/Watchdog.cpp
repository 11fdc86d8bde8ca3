/*
 * Compares the distance from the current frame to the thread's lowest stack address with a
 * reserve.
 */
#include "ztscript/duktape/Watchdog.h"

#include "ztscript/ThreadStack.h"

namespace ZtScript {

Watchdog::Watchdog(Clock::duration budget)
    : TimeBudget(budget)
{
    const std::optional<ThreadStack> stack = ThreadStack::ofThisThread();
    if (!stack)
        return;
    mEndOfStack = stack->lowest;
    mReserve = mFullReserve = stack->reserve();
}

bool Watchdog::isOutOfStack() const
{
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    // With unknown bounds the reserve stays 0, and no unsigned distance is below 0.
    return frame - mEndOfStack < mReserve;
}

} // namespace ZtScript
