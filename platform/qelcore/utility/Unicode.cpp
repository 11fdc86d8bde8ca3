/*
 * Converts between UTF-8 and UTF-16 by decoding one code point at a time and encoding it again, so
 * malformed input gives replacement characters instead of a failure.
 */
#include "qelcore/utility/Unicode.h"

#include <boost/locale/utf.hpp>
#include <iterator>

namespace qelcore::utility {

namespace {

namespace utf = boost::locale::utf;

constexpr utf::code_point kReplacementCharacter = 0xFFFD;

template <typename To, typename From>
std::basic_string<To> Convert(std::basic_string_view<From> text)
{
    std::basic_string<To> result;
    // Only a first guess, as the counts can differ: U+20AC is one UTF-16 unit but three bytes of
    // UTF-8.
    result.reserve(text.size());
    for (auto position = text.begin(); position != text.end();) {
        const auto start = position;
        utf::code_point character = utf::utf_traits<From>::decode(position, text.end());
        // The bytes E2 41 give U+FFFD and then "A", because decoding resumes at 41.
        if (character == utf::illegal || character == utf::incomplete) {
            // The unit that broke the sequence may begin a sound one.
            position = start + 1;
            character = kReplacementCharacter;
        }
        utf::utf_traits<To>::encode(character, std::back_inserter(result));
    }
    return result;
}

} // namespace

std::string UTF16to8(WideStringView text)
{
    return Convert<char>(text);
}

WideString UTF8to16(std::string_view text)
{
    return Convert<char16_t>(text);
}

} // namespace qelcore::utility
