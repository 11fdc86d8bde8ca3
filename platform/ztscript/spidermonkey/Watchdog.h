#pragma once

#include <boost/noncopyable.hpp>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

struct JSContext;

namespace ZtScript::SpiderMonkey {

/// Ends a script that runs past its time budget: an interrupt callback that returns false, so the script
/// cannot catch it. A budget of zero sets no limit. Only while a Run exists does the budget run; a Pause
/// stops the clock (the host works for the script).
class Watchdog : private boost::noncopyable {
public:
    using Clock = std::chrono::steady_clock;

    Watchdog(JSContext* context, Clock::duration budget);
    ~Watchdog();

    /// Whether the last script that was stopped ran out of time (to tell that apart from an uncatchable end).
    bool isOutOfTime() const;

    /// The budget runs while one exists. Inside another, it changes nothing.
    class Run : private boost::noncopyable {
    public:
        explicit Run(Watchdog& watchdog);
        ~Run();

    private:
        Watchdog& mWatchdog;
        bool mIsOuter;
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
    static bool onInterrupt(JSContext* context);
    void setDeadline(std::optional<Clock::time_point> deadline);
    void watch(const std::stop_token& stop);

    JSContext* mContext;
    Clock::duration mBudget;
    mutable std::mutex mMutex;
    std::condition_variable_any mChanged;
    std::optional<Clock::time_point> mDeadline;
    /// Asks the engine to look at the clock once the deadline has passed; only made when there is a budget.
    std::jthread mTimer;
};

} // namespace ZtScript::SpiderMonkey
