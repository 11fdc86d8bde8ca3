#pragma once

#include <cstddef>

struct JSContext;

namespace ZtScript::SpiderMonkey {

/// Starts the engine library once for the process, with a build id tied to this library, and ends it at exit.
/// False if it cannot, or once it has ended.
bool startLibrary();

/// A new context with the engine's own library loaded (from the cache built into Quorvel where it fits) and
/// its native stack quota set from the thread's stack, so that runaway recursion is an error; null on
/// failure. The watchdogs of the context are asked at every interrupt; a collection shares its parallel work
/// with one of the engine's helper threads at most. `heapLimit` in bytes. The caller owns the context, and
/// uses it on this thread only.
JSContext* makeContext(std::size_t heapLimit);

/// Destroys a context made by makeContext(); after the library's end, there is nothing left to destroy.
void destroyContext(JSContext* context);

} // namespace ZtScript::SpiderMonkey
