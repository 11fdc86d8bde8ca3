#include "ztscript/NativeCalls.h"

#include <algorithm>
#include <charconv>

namespace ZtScript {

using namespace ZtCore;

namespace {

constexpr std::size_t kSmallestGrowth = 1 << 20;
constexpr std::size_t kGrowthDivisor = 2;

} // namespace

int translateCaughtException(Error& error)
{
    error.clear();
    try {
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
    if (text.isEmpty() || text[0] < u'1' || text[0] > u'9')
        return text == "0" ? std::optional(0u) : std::nullopt;
    const std::string digits = text.encode();
    const char* end = digits.data() + digits.size();
    std::uint32_t index = 0;
    const auto parsed = std::from_chars(digits.data(), end, index);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(index) : std::nullopt;
}

ArgumentArrays::Loan::Loan(ArgumentArrays& arrays)
    : mArrays(arrays)
{
    if (arrays.mLent == arrays.mArrays.size())
        arrays.mArrays.emplace_back();
    mArguments = &arrays.mArrays[arrays.mLent++];
}

ArgumentArrays::Loan::~Loan()
{
    // Releasing an argument may run native code, which may call again: this depth stays taken meanwhile.
    if (mArguments->length() > kMostArgumentsKept)
        *mArguments = Array();
    else
        mArguments->clear();
    --mArrays.mLent;
}

bool CollectionPace::isDue(std::size_t weight)
{
    mSettledWeight = std::min(mSettledWeight, weight);
    return weight - mSettledWeight > std::max(kSmallestGrowth, mSettledWeight / kGrowthDivisor);
}

} // namespace ZtScript
