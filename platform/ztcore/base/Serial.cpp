#include "ztcore/base/Serial.h"

#include <atomic>

namespace ZtCore {

std::uint64_t nextSerial()
{
    static std::atomic<std::uint64_t> last = 0;
    return ++last;
}

} // namespace ZtCore
