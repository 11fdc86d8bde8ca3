#include "ztscript/ThreadStack.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <pthread.h>
#include <sys/auxv.h>
#include <sys/resource.h>
#include <unistd.h>

namespace ZtScript {

namespace {

constexpr std::size_t kLargestStackReserve = 2 << 20;
/// Linux puts the other mappings of a process at least this far below the top of its main thread's stack.
constexpr rlim_t kRoomBelowMainStack = rlim_t{128} << 20;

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
std::optional<ThreadStack> findMainThreadStack()
{
    rlimit limit{};
    if (gettid() != getpid() || getrlimit(RLIMIT_STACK, &limit) != 0 || limit.rlim_cur > kRoomBelowMainStack)
        return std::nullopt;
    const std::uintptr_t top = findTopOfMainStack();
    if (top == 0)
        return std::nullopt;
    return ThreadStack{top - limit.rlim_cur, limit.rlim_cur};
}

std::optional<ThreadStack> findOtherThreadStack()
{
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return std::nullopt;
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return ThreadStack{reinterpret_cast<std::uintptr_t>(lowest), size};
}

} // namespace

std::optional<ThreadStack> ThreadStack::ofThisThread()
{
    std::optional<ThreadStack> stack = findMainThreadStack();
    return stack ? stack : findOtherThreadStack();
}

std::size_t ThreadStack::reserve() const
{
    return std::min(size / 2, kLargestStackReserve);
}

} // namespace ZtScript
