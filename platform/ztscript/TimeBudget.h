#pragma once

#include <boost/noncopyable.hpp>
#include <chrono>
#include <optional>

namespace ZtScript {

/// The time that a script may run: its clock runs while a Run exists, and stops while a Pause does. The
/// engine's watchdog tells the engine to stop a script that is past its deadline.
class TimeBudget : private boost::noncopyable {
public:
    using Clock = std::chrono::steady_clock;

    /// A budget of zero sets no limit.
    explicit TimeBudget(Clock::duration budget);
    virtual ~TimeBudget() = default;

    const std::optional<Clock::time_point>& getDeadline() const { return mDeadline; }
    bool isOverdue() const { return mDeadline && Clock::now() > *mDeadline; }

    /// The budget runs while one exists. Inside another, it changes nothing.
    class Run : private boost::noncopyable {
    public:
        explicit Run(TimeBudget& budget);
        ~Run();

    private:
        TimeBudget& mBudget;
        std::optional<Clock::time_point> mOuterDeadline;
    };

    /// Stops the clock while the host works for the script, which may mean waiting for the user.
    class Pause : private boost::noncopyable {
    public:
        explicit Pause(TimeBudget& budget);
        ~Pause();

    private:
        TimeBudget& mBudget;
        std::optional<Clock::time_point> mDeadline;
        Clock::time_point mStart;
    };

protected:
    /// Called when a Run starts the clock afresh, with the deadline set.
    virtual void onStart() {}
    /// Called when a Pause ends and the clock runs again, with the deadline moved by the pause.
    virtual void onResume() {}

private:
    Clock::duration mBudget;
    std::optional<Clock::time_point> mDeadline;
};

} // namespace ZtScript
