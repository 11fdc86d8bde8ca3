#pragma once

#include "ztcore/base/Export.h"

#include <cstdint>

namespace ZtCore {

/// A number that no other caller gets for as long as the process runs. Never 0, so that 0 can stand for
/// nothing. Tells apart things that an address cannot, once one is gone and another takes its place.
ZTCORE_API std::uint64_t nextSerial();

} // namespace ZtCore
