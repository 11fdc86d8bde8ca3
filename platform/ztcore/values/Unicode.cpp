#include "ztcore/values/Unicode.h"

#include <algorithm>
#include <bit>
#include <cwctype>
#include <optional>

namespace ZtCore::Unicode {

namespace {

constexpr char32_t kEndOfASCII = 0x80;
constexpr char32_t kReplacementCharacter = 0xfffd;
constexpr char32_t kFirstSupplementary = 0x10000;
constexpr char32_t kLastCodePoint = 0x10ffff;

constexpr char32_t kFirstHighSurrogate = 0xd800;
constexpr char32_t kFirstLowSurrogate = 0xdc00;
constexpr int kSurrogateBits = 10;
constexpr char32_t kSurrogateMask = (1 << kSurrogateBits) - 1;

constexpr unsigned kByteMask = 0xff;
constexpr unsigned kContinuationMark = 0x80;
constexpr int kContinuationBits = 6;
constexpr unsigned kContinuationMask = (1 << kContinuationBits) - 1;
constexpr std::size_t kLongestSequence = 4;
/// The first code point that needs a sequence of each length.
constexpr char32_t kFirstOfLength[kLongestSequence + 1] = {0, 0, kEndOfASCII, 0x800, kFirstSupplementary};

constexpr std::u16string_view kWideSpaces =
    u"\u00a0\u1680\u2000\u2001\u2002\u2003\u2004\u2005\u2006\u2007\u2008"
    u"\u2009\u200a\u2028\u2029\u202f\u205f\u3000\ufeff";

bool isHighSurrogate(char32_t unit)
{
    return (unit & ~kSurrogateMask) == kFirstHighSurrogate;
}

bool isLowSurrogate(char32_t unit)
{
    return (unit & ~kSurrogateMask) == kFirstLowSurrogate;
}

/// Takes a well-formed sequence of several bytes off the front.
std::optional<char32_t> takeSequence(std::string_view& bytes)
{
    const unsigned char lead = bytes.front();
    const std::size_t length = std::countl_one(lead);
    if (length == 1 || length > std::min(kLongestSequence, bytes.size()))
        return std::nullopt;

    char32_t point = lead & (kByteMask >> length);
    for (const unsigned char byte : bytes.substr(1, length - 1)) {
        if ((byte & ~kContinuationMask) != kContinuationMark)
            return std::nullopt;
        point = point << kContinuationBits | (byte & kContinuationMask);
    }
    if (point < kFirstOfLength[length] || point > kLastCodePoint)
        return std::nullopt;
    bytes.remove_prefix(length);
    return point;
}

void appendSequence(std::string& bytes, char32_t point)
{
    std::size_t length = kLongestSequence;
    while (point < kFirstOfLength[length])
        --length;

    int shift = static_cast<int>(length - 1) * kContinuationBits;
    bytes += static_cast<char>(~(kByteMask >> length) | point >> shift);
    while ((shift -= kContinuationBits) >= 0)
        bytes += static_cast<char>(kContinuationMark | (point >> shift & kContinuationMask));
}

/// Takes one character off the front, and returns the end of the one or two units written for it.
char16_t* takeCharacter(std::string_view& bytes, char16_t* units)
{
    if (const unsigned char byte = bytes.front(); byte < kEndOfASCII) {
        *units++ = byte;
        bytes.remove_prefix(1);
    } else if (const auto point = takeSequence(bytes); !point) {
        *units++ = kReplacementCharacter;
        bytes.remove_prefix(1);
    } else if (*point < kFirstSupplementary) {
        *units++ = *point;
    } else {
        *units++ = kFirstHighSurrogate + ((*point - kFirstSupplementary) >> kSurrogateBits);
        *units++ = kFirstLowSurrogate + (*point & kSurrogateMask);
    }
    return units;
}

} // namespace

std::size_t decodeUTF8(std::string_view bytes, char16_t* units)
{
    char16_t* end = units;
    while (!bytes.empty())
        end = takeCharacter(bytes, end);
    return end - units;
}

bool equalsUTF8(std::u16string_view units, std::string_view bytes)
{
    while (!bytes.empty()) {
        char16_t pair[2];
        const std::u16string_view character(pair, takeCharacter(bytes, pair));
        if (!units.starts_with(character))
            return false;
        units.remove_prefix(character.size());
    }
    return units.empty();
}

std::string encodeUTF8(std::u16string_view units, LoneSurrogates loneSurrogates)
{
    std::string bytes;
    bytes.reserve(units.size());
    for (std::size_t index = 0; index < units.size(); ++index) {
        const char32_t unit = units[index];
        if (unit < kEndOfASCII) {
            bytes += static_cast<char>(unit);
        } else if (isHighSurrogate(unit) && index + 1 < units.size() && isLowSurrogate(units[index + 1])) {
            const char32_t high = (unit & kSurrogateMask) << kSurrogateBits;
            appendSequence(bytes, kFirstSupplementary + (high | (units[++index] & kSurrogateMask)));
        } else {
            const bool isLone = isHighSurrogate(unit) || isLowSurrogate(unit);
            const bool replace = isLone && loneSurrogates == LoneSurrogates::Replaced;
            appendSequence(bytes, replace ? kReplacementCharacter : unit);
        }
    }
    return bytes;
}

bool isSpace(char16_t unit)
{
    if (unit < kEndOfASCII)
        return unit == u' ' || (unit >= u'\t' && unit <= u'\r');
    return kWideSpaces.find(unit) != std::u16string_view::npos;
}

bool isLetterOrDigit(char16_t unit)
{
    return iswalnum_l(unit, getNeutralLocale());
}

char16_t toLower(char16_t unit)
{
    if (unit < kEndOfASCII)
        return unit >= u'A' && unit <= u'Z' ? unit - u'A' + u'a' : unit;
    return towlower_l(unit, getNeutralLocale());
}

char16_t toUpper(char16_t unit)
{
    return towupper_l(unit, getNeutralLocale());
}

locale_t getNeutralLocale()
{
    static const locale_t locale = [] {
        const locale_t unicode = newlocale(LC_CTYPE_MASK, "C.UTF-8", nullptr);
        return unicode ? unicode : newlocale(LC_CTYPE_MASK, "C", nullptr);
    }();
    return locale;
}

} // namespace ZtCore::Unicode
