#pragma once

#include "ztscript/ScopedValue.h"

#include <chrono>
#include <cstdint>
#include <optional>

namespace ZtScript {

/// Tells when a script has used up its time or the thread's stack.
class Watchdog {
public:
    using Clock = std::chrono::steady_clock;

    /// A budget of zero sets no limit.
    explicit Watchdog(Clock::duration budget);

    bool isOutOfTime() const { return mDeadline && Clock::now() > *mDeadline; }
    bool isOutOfStack() const;

    /// Lends half of the stack's reserve, so that running out of stack can be described.
    ScopedValue<std::size_t> lendStack() { return {mReserve, mFullReserve / 2}; }

    /// The budget runs while one exists. Inside another, it changes nothing.
    class Run : private boost::noncopyable {
    public:
        explicit Run(Watchdog& watchdog);
        ~Run();

    private:
        Watchdog& mWatchdog;
        std::optional<Clock::time_point> mOuterDeadline;
    };

    /// Stops the clock while the host works for the script, which may mean waiting for the user.
    class Pause : private boost::noncopyable {
    public:
        explicit Pause(Watchdog& watchdog);
        ~Pause();

    private:
        Watchdog& mWatchdog;
        std::optional<Clock::time_point> mDeadline;
        Clock::time_point mStart;
    };

private:
    Clock::duration mBudget;
    std::optional<Clock::time_point> mDeadline;
    std::uintptr_t mEndOfStack = 0;
    /// The bytes before that end which are left to the native code that scripts call.
    std::size_t mFullReserve = 0;
    std::size_t mReserve = 0;
};

} // namespace ZtScript
