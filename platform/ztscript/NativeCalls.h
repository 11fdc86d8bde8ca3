#pragma once

#include "ztcore/base/Error.h"
#include "ztcore/values/Array.h"

#include <cstdint>
#include <optional>

namespace ZtScript {

/// For use in a catch block: puts the exception that native code threw onto `error`, and gives its code.
int translateCaughtException(ZtCore::Error& error);

/// The array index that a property name spells, if it does.
std::optional<std::uint32_t> parseArrayIndex(const ZtCore::String& text);

} // namespace ZtScript
