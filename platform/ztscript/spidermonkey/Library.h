#pragma once

#include <cstddef>

struct JSContext;

namespace ZtScript::SpiderMonkey {

/// Starts the engine library once for the process, with a build id tied to this library. False if it cannot.
bool startLibrary();

/// A new context with the engine's own library loaded and its native stack quota set from the thread's stack;
/// null on failure. `heapLimit` in bytes.
JSContext* makeContext(std::size_t heapLimit);

/// Destroys a context made by makeContext().
void destroyContext(JSContext* context);

} // namespace ZtScript::SpiderMonkey
