#include "ztcore/values/NumberText.h"

#include "ztcore/values/Unicode.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace ZtCore {

namespace {

/// Numbers of a size between these two are written without an exponent.
constexpr double kSmallestPlain = 1e-6;
constexpr double kEndOfPlain = 1e21;
constexpr std::size_t kBufferSize = 32;

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNotANumber = std::numeric_limits<double>::quiet_NaN();

/// The shortest digits that give a positive number back, and the power of ten of the first.
std::pair<std::string, int> getShortestDigits(double number)
{
    char buffer[kBufferSize];
    const std::string text(
        buffer, std::to_chars(buffer, std::end(buffer), number, std::chars_format::scientific).ptr);
    const std::size_t exponentMark = text.find('e');
    std::string digits = text.substr(0, exponentMark);
    std::erase(digits, '.');
    return {digits, std::stoi(text.substr(exponentMark + 1))};
}

std::string positiveToText(double number)
{
    auto [digits, exponent] = getShortestDigits(number);
    if (number < kSmallestPlain || number >= kEndOfPlain) {
        if (digits.size() > 1)
            digits.insert(1, 1, '.');
        return digits + (exponent < 0 ? "e" : "e+") + std::to_string(exponent);
    }
    if (exponent < 0)
        return std::string("0.").append(-exponent - 1, '0') + digits;

    const std::size_t wholeDigits = exponent + 1;
    if (digits.size() > wholeDigits)
        return digits.insert(wholeDigits, 1, '.');
    return digits.append(wholeDigits - digits.size(), '0');
}

double decimalToNumber(const std::string& text)
{
    // The C library reads more than ECMAScript allows, such as "nan" and "0x1p3".
    if (text.find_first_not_of("0123456789+-.eE") != std::string::npos)
        return kNotANumber;
    char* end = nullptr;
    const double number = strtod_l(text.c_str(), &end, Unicode::getNeutralLocale());
    return *end == '\0' ? number : kNotANumber;
}

} // namespace

String numberToText(double number)
{
    if (std::isnan(number))
        return "NaN";
    if (std::isinf(number))
        return number < 0 ? "-Infinity" : "Infinity";
    if (number == 0)
        return "0";
    return number < 0 ? '-' + positiveToText(-number) : positiveToText(number);
}

double textToNumber(const String& text)
{
    const String trimmed = text.trimmed();
    if (trimmed == "Infinity" || trimmed == "+Infinity")
        return kInfinity;
    if (trimmed == "-Infinity")
        return -kInfinity;
    if (trimmed[0] == u'0' && Unicode::toLower(trimmed[1]) == u'x')
        return hexDigitsToNumber(trimmed.view().substr(2)).value_or(kNotANumber);
    return decimalToNumber(trimmed.encode());
}

std::optional<double> hexDigitsToNumber(std::u16string_view digits)
{
    constexpr std::u16string_view kDigits = u"0123456789abcdef";
    if (digits.empty())
        return std::nullopt;
    double number = 0;
    for (const char16_t digit : digits) {
        const std::size_t value = kDigits.find(Unicode::toLower(digit));
        if (value == String::npos)
            return std::nullopt;
        number = number * kHexadecimal + static_cast<double>(value);
    }
    return number;
}

} // namespace ZtCore
