/*
 * Sorts caught C++ exceptions into error codes, and reads array indexes from property names.
 */
#include "ztscript/NativeCalls.h"

#include <charconv>

namespace ZtScript {

using namespace ZtCore;

int translateCaughtException(Error& error)
{
    error.clear();
    try {
        // Throws the exception in hand again to sort it by type, which works only while one is
        // being handled.
        throw;
    } catch (const Error& thrown) {
        error.push(thrown);
        return thrown.isEmpty() ? kErrGeneral : thrown.getCode();
    } catch (const std::bad_alloc&) {
        return kErrOutOfMemory;
    } catch (...) {
        return kErrUnexpectedException;
    }
}

std::optional<std::uint32_t> parseArrayIndex(const String& text)
{
    // Only the plain spelling counts: "0" and "17" are indexes, "017" and "+1" are not.
    if (text.isEmpty() || text[0] < u'1' || text[0] > u'9')
        return text == "0" ? std::optional(0u) : std::nullopt;
    const std::string digits = text.encode();
    const char* end = digits.data() + digits.size();
    std::uint32_t index = 0;
    const auto parsed = std::from_chars(digits.data(), end, index);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(index) : std::nullopt;
}

} // namespace ZtScript
