#pragma once

#include "quorvel/RuntimeError.h"

namespace Quorvel::Testing {

/// The code of the RuntimeError that `action` throws; kQvOK when it throws none.
template <class Action>
int failureOf(Action&& action)
{
    return guarded(nullptr, [&] { action(); });
}

} // namespace Quorvel::Testing
