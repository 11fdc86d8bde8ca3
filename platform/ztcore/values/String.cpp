#include "ztcore/values/String.h"

#include "ztcore/base/Heap.h"
#include "ztcore/values/Unicode.h"

#include <algorithm>
#include <limits>
#include <new>

namespace ZtCore {

namespace {

constexpr std::size_t kMaximumCapacity = std::numeric_limits<std::uint32_t>::max();
constexpr std::uint32_t kHashBasis = 2166136261u;
constexpr std::uint32_t kHashPrime = 16777619u;

/// Shares the buffer of `text` when no unit changes.
template <class Map>
String mapUnits(const String& text, Map map)
{
    std::u16string units(text.view());
    for (char16_t& unit : units)
        unit = map(unit);
    return units == text.view() ? text : String(units);
}

} // namespace

String::String(const char* text)
    : String(std::string_view(text ? text : ""))
{
}

String::String(std::string_view text)
{
    if (text.empty())
        return;
    mBuffer = allocate(text.size());
    mBuffer->length = Unicode::decodeUTF8(text, mBuffer->units());
}

String::String(const std::string& text)
    : String(std::string_view(text))
{
}

String::String(std::u16string_view text)
{
    append(text);
}

String::String(const std::u16string& text)
{
    append(text);
}

String::String(char16_t unit)
{
    append({&unit, 1});
}

String::Buffer* String::allocate(std::size_t capacity)
{
    if (capacity > kMaximumCapacity)
        throw std::bad_alloc();
    void* memory = Heap::operator new(sizeof(Buffer) + capacity * sizeof(char16_t));
    return new (memory) Buffer{1, 0, static_cast<std::uint32_t>(capacity), 0};
}

void String::destroy(Buffer* buffer)
{
    Heap::operator delete(buffer, sizeof(Buffer) + buffer->capacity * sizeof(char16_t));
}

void String::append(std::u16string_view tail)
{
    if (tail.empty())
        return;

    // `tail` may lie in the buffer that is being replaced.
    String outgrown;
    const std::size_t needed = length() + tail.size();
    if (!mBuffer || mBuffer->references > 1 || mBuffer->capacity < needed) {
        outgrown.mBuffer = std::exchange(mBuffer, allocate(std::max(needed, length() * 2)));
        std::ranges::copy(outgrown.view(), mBuffer->units());
    }
    std::ranges::copy(tail, mBuffer->units() + (needed - tail.size()));
    mBuffer->length = needed;
    mBuffer->hash = 0;
}

std::size_t String::computeHash() const
{
    std::uint32_t result = kHashBasis;
    for (const char16_t unit : view())
        result = (result ^ unit) * kHashPrime;
    if (mBuffer)
        mBuffer->hash = result;
    return result;
}

int String::ucmp(const String& other) const
{
    const std::u16string_view mine = view();
    const std::u16string_view theirs = other.view();
    for (std::size_t index = 0; index < std::min(mine.size(), theirs.size()); ++index) {
        if (const int difference = Unicode::toLower(mine[index]) - Unicode::toLower(theirs[index]))
            return difference;
    }
    return (mine.size() > theirs.size()) - (mine.size() < theirs.size());
}

String String::substring(std::size_t from, std::size_t count) const
{
    const std::u16string_view part = view().substr(std::min(from, length()), count);
    return part.size() == length() ? *this : String(part);
}

String String::replaced(const String& part, const String& replacement) const
{
    if (part.isEmpty() || !contains(part))
        return *this;

    String result;
    std::size_t from = 0;
    for (std::size_t at = find(part); at != npos; at = find(part, from)) {
        result.append(view().substr(from, at - from));
        result.append(replacement.view());
        from = at + part.length();
    }
    result.append(view().substr(from));
    return result;
}

String String::trimmed() const
{
    std::size_t first = 0;
    std::size_t end = length();
    while (first < end && Unicode::isSpace((*this)[first]))
        ++first;
    while (first < end && Unicode::isSpace((*this)[end - 1]))
        --end;
    return substring(first, end - first);
}

String String::toLower() const
{
    return mapUnits(*this, Unicode::toLower);
}

String String::toUpper() const
{
    return mapUnits(*this, Unicode::toUpper);
}

String String::toMixed() const
{
    return mapUnits(*this, [startsWord = true](char16_t unit) mutable {
        return std::exchange(startsWord, Unicode::isSpace(unit)) ? Unicode::toUpper(unit) : unit;
    });
}

String String::convertLF(LineEnd lineEnd) const
{
    const bool hasReturns = view().find(u'\r') != npos;
    String withFeeds = hasReturns ? replaced("\r\n", "\n").replaced("\r", "\n") : *this;
    if (lineEnd == LineEnd::LineFeed)
        return withFeeds;
    return withFeeds.replaced("\n", lineEnd == LineEnd::CarriageReturn ? "\r" : "\r\n");
}

String String::localize() const
{
    if (!view().starts_with(u"$$$/"))
        return *this;
    const std::size_t equals = view().find(u'=');
    return equals == npos ? *this : substring(equals + 1);
}

std::string String::encode() const
{
    return Unicode::encodeUTF8(view(), Unicode::LoneSurrogates::Replaced);
}

String& String::operator+=(const String& tail)
{
    if (mBuffer)
        append(tail.view());
    else
        *this = tail;
    return *this;
}

String& String::operator+=(char16_t unit)
{
    append({&unit, 1});
    return *this;
}

bool String::operator==(const char* text) const
{
    return Unicode::equalsUTF8(view(), text ? text : "");
}

} // namespace ZtCore
