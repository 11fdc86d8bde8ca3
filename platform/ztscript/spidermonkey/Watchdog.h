#pragma once

#include "ztscript/TimeBudget.h"
#include "ztscript/spidermonkey/InterruptTimer.h"

#include <optional>

struct JSContext;

namespace ZtScript::SpiderMonkey {

/// Ends a script that runs past its time budget: the engine's interrupt callback returns false, so the script
/// cannot catch it. A budget of zero sets no limit. Only while a Run exists does the budget run; a Pause
/// stops the clock (the host works for the script).
class Watchdog : public TimeBudget {
public:
    /// The context comes from makeContext() and outlives the watchdog, which is made on the context's thread.
    Watchdog(JSContext* context, Clock::duration budget);
    ~Watchdog() override;

    /// Whether the last script that was stopped ran out of time (to tell that apart from an uncatchable end),
    /// until the next Run starts the clock.
    bool isOutOfTime() const { return mOutOfTime; }

    /// The interrupt callback of every context that makeContext() makes: asks the context's watchdogs, and
    /// ends the script when one of them says so.
    static bool onInterrupt(JSContext* context);

private:
    void onStart() override;
    void onResume() override;
    bool allowsToGoOn();

    JSContext* mContext;
    std::optional<InterruptTimer> mTimer;
    bool mOutOfTime = false;
};

} // namespace ZtScript::SpiderMonkey
