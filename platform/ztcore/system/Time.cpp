/*
 * Reads the system clock in whole milliseconds, so the value can jump when that clock is set.
 */
#include "ztcore/system/Time.h"

#include <chrono>

namespace ZtCore::Time {

double getUTCTime()
{
    using namespace std::chrono;
    return static_cast<double>(duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count());
}

} // namespace ZtCore::Time
