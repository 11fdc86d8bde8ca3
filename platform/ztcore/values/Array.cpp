#include "ztcore/values/Array.h"

#include "ztcore/base/RecursionGuard.h"
#include "ztcore/literals/LiteralParser.h"

#include <iterator>

namespace ZtCore {

const Variant Array::kUndefined;

int Array::set(std::size_t index, Variant value)
{
    if (index >= kMaximumLength)
        return kErrOutOfRange;
    if (index >= length())
        mEntries.resize(index + 1);
    mEntries[index] = std::move(value);
    return kErrOK;
}

int Array::setLength(std::size_t count)
{
    if (count > kMaximumLength)
        return kErrOutOfRange;
    // The entries that go are destroyed once the array is whole again.
    const Array dropped = from(count);
    mEntries.resize(count);
    return kErrOK;
}

Array Array::from(std::size_t first) const
{
    Array rest;
    if (first < length())
        rest.mEntries.assign(std::next(begin(), first), end());
    return rest;
}

String Array::toString() const
{
    const RecursionGuard guard(this);
    String text;
    for (std::size_t index = 0; index < length() && guard.mayEnter(); ++index) {
        if (index > 0)
            text += u',';
        if (const Variant entry = mEntries[index]; entry.isDefined() && !entry.isNull())
            text += entry.toString();
    }
    return text;
}

int Array::parse(const String& text, Error* error)
{
    return LiteralParser(text).parseArray(*this, error);
}

} // namespace ZtCore
