#pragma once

#include "ztcore/values/String.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace Fuzzing {

/// The bytes as UTF-8, which is how texts reach the library from a file or a script.
inline ZtCore::String toText(const std::uint8_t* data, std::size_t size)
{
    return ZtCore::String(std::string_view(reinterpret_cast<const char*>(data), size));
}

/// A property that must hold for every input; breaking it is a finding, like a crash.
inline void require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace Fuzzing
