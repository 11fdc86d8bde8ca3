#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

namespace ZtScript {

/// The calling thread's stack, as far as scripts may use it: engines stop a script that recurses into the
/// reserve, which is left to the native code that scripts call.
struct ThreadStack {
    std::uintptr_t lowest = 0;
    std::size_t size = 0;

    /// Found cheaply, without reading the process's memory map where that can be avoided; none if the
    /// thread's stack cannot be told.
    static std::optional<ThreadStack> ofThisThread();

    /// The bytes above `lowest` that scripts must leave to native code.
    std::size_t reserve() const;
};

} // namespace ZtScript
