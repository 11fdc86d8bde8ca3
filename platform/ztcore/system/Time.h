#pragma once

#include "ztcore/base/Export.h"

namespace ZtCore::Time {

/// Milliseconds since the start of 1970, as a script's `Date` counts them.
ZTCORE_API double getUTCTime();

} // namespace ZtCore::Time
