#include "ztscript/duktape/Watchdog.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <pthread.h>
#include <sys/auxv.h>
#include <sys/resource.h>
#include <unistd.h>
#include <utility>

namespace ZtScript {

namespace {

constexpr std::size_t kLargestStackReserve = 2 << 20;
/// Linux puts the other mappings of a process at least this far below the top of its main thread's stack.
constexpr rlim_t kRoomBelowMainStack = rlim_t{128} << 20;

/// So much of every pause is charged, or an endless loop of calls to the host would hardly use its budget.
constexpr std::chrono::milliseconds kChargedPause{1};

struct Stack {
    std::uintptr_t lowest = 0;
    std::size_t size = 0;
};

/// The top of the main thread's stack: the kernel puts the program's file name last, a word below it.
std::uintptr_t findTopOfMainStack()
{
    const auto* fileName = std::bit_cast<const char*>(getauxval(AT_EXECFN));
    if (!fileName)
        return 0;
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto end = reinterpret_cast<std::uintptr_t>(fileName) + std::strlen(fileName) + 1 + sizeof(void*);
    return (end + page - 1) & ~(page - 1);
}

/// The main thread's stack may grow down to the limit on its size from its top, however long the arguments
/// and the environment above the first frame are; this is the C library's answer, which it would find by
/// reading the process's whole memory map, and that took longer than making the rest of the engine. A larger
/// limit than the room that is sure to be free is left to the C library, which also looks where the next
/// mapping begins.
std::optional<Stack> findMainThreadStack()
{
    rlimit limit{};
    if (gettid() != getpid() || getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur > kRoomBelowMainStack)
        return std::nullopt;
    const std::uintptr_t top = findTopOfMainStack();
    if (top == 0)
        return std::nullopt;
    return Stack{top - limit.rlim_cur, limit.rlim_cur};
}

std::optional<Stack> findThreadStack()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return std::nullopt;
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return Stack{reinterpret_cast<std::uintptr_t>(lowest), size};
}

} // namespace

Watchdog::Watchdog(Clock::duration budget)
    : mBudget(budget)
{
    std::optional<Stack> stack = findMainThreadStack();
    if (!stack)
        stack = findThreadStack();
    if (!stack)
        return;
    mEndOfStack = stack->lowest;
    mReserve = mFullReserve = std::min(stack->size / 2, kLargestStackReserve);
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
