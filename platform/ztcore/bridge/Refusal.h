#pragma once

#include "ztcore/base/Error.h"

namespace ZtCore::InvokeFormat {

/// Thrown to leave a walk over a value or a text from any depth.
using Refusal = Error::Entry;

/// Runs `walk`. A Refusal is pushed onto `error` and gives its code.
template <class Walk>
int catchRefusal(Error* error, Walk&& walk)
{
    try {
        walk();
        return kErrOK;
    } catch (const Refusal& refusal) {
        if (error)
            error->push(refusal.code, refusal.argument);
        return refusal.code;
    }
}

} // namespace ZtCore::InvokeFormat
