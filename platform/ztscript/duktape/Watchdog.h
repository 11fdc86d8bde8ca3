#pragma once

#include "ztscript/ScopedValue.h"
#include "ztscript/TimeBudget.h"

#include <cstdint>

namespace ZtScript {

/// Tells when a script has used up its time or the thread's stack.
class Watchdog : public TimeBudget {
public:
    explicit Watchdog(Clock::duration budget);

    bool isOutOfTime() const { return isOverdue(); }
    bool isOutOfStack() const;

    /// Lends half of the stack's reserve, so that running out of stack can be described.
    ScopedValue<std::size_t> lendStack() { return {mReserve, mFullReserve / 2}; }

private:
    std::uintptr_t mEndOfStack = 0;
    /// The bytes before that end which are left to the native code that scripts call.
    std::size_t mFullReserve = 0;
    std::size_t mReserve = 0;
};

} // namespace ZtScript
