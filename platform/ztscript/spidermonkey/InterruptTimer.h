#pragma once

#include <boost/noncopyable.hpp>
#include <chrono>
#include <ctime>
#include <optional>

struct JSContext;

namespace ZtScript::SpiderMonkey {

/// A timer that asks the engine to call its interrupt callbacks when it fires, so that no thread of ours has
/// to watch the clock. It signals the thread that made it, and the signal's handler only requests the
/// callbacks.
class InterruptTimer : private boost::noncopyable {
public:
    using Clock = std::chrono::steady_clock;

    /// The context must outlive the timer. Without a signal or a timer to spare, the timer never fires.
    explicit InterruptTimer(JSContext* context);
    ~InterruptTimer();

    /// Makes sure that the timer fires by `time`: one that is still to fire earlier is left as it is.
    void fireBy(Clock::time_point time);

private:
    std::optional<timer_t> mTimer;
    std::optional<Clock::time_point> mDue;
};

} // namespace ZtScript::SpiderMonkey
