#pragma once

#include "quorvel/RuntimeError.h"

namespace Quorvel {

/// The failure for a resource text that could not be used, followed by what `cause` knows of the reason.
inline RuntimeError makeResourceError(int code, const String& text, const Error& cause = {})
{
    const auto& position = cause.getPosition();
    RuntimeError failure(kQvError_BadArgument,
        position
            ? String::print(": Invalid resource format. Error in line %d, at character offset %d, in '%ls'",
                position->line, position->offset, position->source)
            : String::print(
                ": Invalid resource format. Error: %ls in '%ls'", Error::getErrorDefinition(code), text));
    for (const auto& entry : cause.getEntries())
        failure.push(entry.code, entry.argument);
    return failure;
}

} // namespace Quorvel
