#include "ztscript/spidermonkey/Library.h"

#include "ztscript/ThreadStack.h"
#include "ztscript/spidermonkey/BuildId.h"
#include "ztscript/spidermonkey/SelfHostedCache.h"
#include "ztscript/spidermonkey/Watchdog.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <js/GCAPI.h>
#include <js/Initialization.h>
#include <js/Interrupt.h>
#include <js/Stack.h>
#include <jsapi.h>
#include <limits>

namespace ZtScript::SpiderMonkey {

namespace {

/// What scripts get where the thread's stack cannot be told: well below the stack that a thread gets by
/// default.
constexpr std::size_t kFallbackStackQuota = std::size_t{512} << 10;
/// The quota of a thread without room to spare, since zero would set no limit.
constexpr std::size_t kNoRoom = 1;

/// How many of the engine's helper threads one collection may share its parallel work with. The heaps of a
/// script's program are small and our collections short, so waking a thread for each parallel phase and
/// waiting for all of them to finish costs more than the work; the work a helper has not begun, the
/// collecting thread then does itself.
constexpr std::uint32_t kCollectionHelpers = 1;

/// The stack below the caller's frame, but for the reserve that native code keeps. The engine counts its
/// quota from the top of the stack, which lies above this frame, so the quota errs on the safe side.
std::size_t findStackQuota()
{
    const std::optional<ThreadStack> stack = ThreadStack::ofThisThread();
    if (!stack)
        return kFallbackStackQuota;
    const auto frame = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    const std::size_t room = frame - stack->lowest;
    return room > stack->reserve() ? room - stack->reserve() : kNoRoom;
}

bool gEnded = false;

/// Without this, the engine's helper threads still hold its locks when the C library destroys them at exit.
/// Contexts that are still alive then go with the process.
void endLibrary()
{
    gEnded = true;
    JS_ShutDown();
}

} // namespace

bool startLibrary()
{
    static const bool started = [] {
        if (!JS_Init())
            return false;
        JS::SetProcessBuildIdOp(appendBuildId);
        std::atexit(endLibrary);
        return true;
    }();
    return started && !gEnded;
}

JSContext* makeContext(std::size_t heapLimit)
{
    if (!startLibrary())
        return nullptr;
    // The engine counts its heap in 32 bits.
    JSContext* context =
        JS_NewContext(std::min<std::size_t>(heapLimit, std::numeric_limits<std::uint32_t>::max()));
    if (!context)
        return nullptr;
    JS_SetNativeStackQuota(context, findStackQuota());
    JS_SetGCParameter(context, JSGC_MAX_HELPER_THREADS, kCollectionHelpers);
    if (!loadSelfHostedCode(context, builtInSelfHostedCache())
        || !JS_AddInterruptCallback(context, Watchdog::onInterrupt)) {
        JS_DestroyContext(context);
        return nullptr;
    }
    return context;
}

void destroyContext(JSContext* context)
{
    if (!gEnded)
        JS_DestroyContext(context);
}

} // namespace ZtScript::SpiderMonkey
