#include "ztscript/spidermonkey/InterruptTimer.h"

#include <csignal>
#include <js/Interrupt.h>
#include <unistd.h>

namespace ZtScript::SpiderMonkey {

namespace {

/// Runs in a signal handler. Of the two requests, this one only sets two atomic words of the context; the
/// other also takes a lock, to wake a thread that waits on shared memory, which is not safe here.
void requestInterrupt(int, siginfo_t* info, void*)
{
    if (info->si_code == SI_TIMER)
        JS_RequestInterruptCallbackCanWait(static_cast<JSContext*>(info->si_value.sival_ptr));
}

/// The first real-time signal that nothing else in the process handles, taken for the timers of every
/// context; zero if there is none.
int takeSignal()
{
    for (int number = SIGRTMIN; number <= SIGRTMAX; ++number) {
        struct sigaction current {};
        if (sigaction(number, nullptr, &current) != 0 || current.sa_handler != SIG_DFL
            || (current.sa_flags & SA_SIGINFO) != 0)
            continue;
        struct sigaction action {};
        action.sa_sigaction = requestInterrupt;
        action.sa_flags = SA_SIGINFO | SA_RESTART;
        sigemptyset(&action.sa_mask);
        if (sigaction(number, &action, nullptr) == 0)
            return number;
    }
    return 0;
}

int interruptSignal()
{
    static const int number = takeSignal();
    return number;
}

timespec toTimespec(InterruptTimer::Clock::time_point time)
{
    const auto sinceStart = time.time_since_epoch();
    const auto seconds = std::chrono::floor<std::chrono::seconds>(sinceStart);
    return {static_cast<time_t>(seconds.count()),
        static_cast<long>(std::chrono::nanoseconds(sinceStart - seconds).count())};
}

} // namespace

// The steady clock counts from the same start as CLOCK_MONOTONIC, so its times serve the timer as they are.
InterruptTimer::InterruptTimer(JSContext* context)
{
    const int number = interruptSignal();
    if (number == 0)
        return;
    sigevent event{};
    event.sigev_notify = SIGEV_THREAD_ID;
    event.sigev_signo = number;
    event.sigev_value.sival_ptr = context;
    event._sigev_un._tid = gettid();
    timer_t timer{};
    if (timer_create(CLOCK_MONOTONIC, &event, &timer) == 0)
        mTimer = timer;
}

// Deleting the timer also takes back a signal of it that is still to be delivered.
InterruptTimer::~InterruptTimer()
{
    if (mTimer)
        timer_delete(*mTimer);
}

void InterruptTimer::fireBy(Clock::time_point time)
{
    if (!mTimer || (mDue && *mDue <= time && *mDue > Clock::now()))
        return;
    const itimerspec setting{{}, toTimespec(time)};
    if (timer_settime(*mTimer, TIMER_ABSTIME, &setting, nullptr) == 0)
        mDue = time;
}

} // namespace ZtScript::SpiderMonkey
