#include "ztcore/values/String.h"

#include "ztcore/values/NumberText.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace ZtCore {

namespace {

constexpr int kDefaultPrecision = 6;
constexpr int kMaximumPrecision = 100;
/// Holds the largest double, written out in full at the highest precision.
constexpr std::size_t kNumberBufferSize = 512;

/// What follows a "%".
struct Directive {
    std::string_view flags;
    std::size_t width = 0;
    std::optional<int> precision;
    char conversion = 's';

    bool hasFlag(char flag) const { return flags.find(flag) != std::string_view::npos; }
    bool isOneOf(std::string_view conversions) const
    {
        return conversions.find(conversion) != std::string_view::npos;
    }
};

std::string_view takeWhile(std::string_view& format, std::string_view characters)
{
    const std::string_view taken = format.substr(0, format.find_first_not_of(characters));
    format.remove_prefix(taken.size());
    return taken;
}

int takeCount(std::string_view& format)
{
    const std::string_view digits = takeWhile(format, "0123456789");
    int count = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), count);
    return count;
}

Directive takeDirective(std::string_view& format)
{
    Directive directive;
    directive.flags = takeWhile(format, "-0");
    directive.width = takeCount(format);
    if (!takeWhile(format, ".").empty())
        directive.precision = takeCount(format);
    takeWhile(format, "hlzL");
    if (!format.empty()) {
        directive.conversion = format.front();
        format.remove_prefix(1);
    }
    return directive;
}

template <class... Arguments>
String toChars(Arguments... arguments)
{
    char buffer[kNumberBufferSize];
    return std::string_view(buffer, std::to_chars(buffer, std::end(buffer), arguments...).ptr);
}

String render(const Directive& directive, double number)
{
    if (!directive.isOneOf("feg"))
        return numberToText(number);
    const auto format = directive.conversion == 'f' ? std::chars_format::fixed
        : directive.conversion == 'e'               ? std::chars_format::scientific
                                                    : std::chars_format::general;
    return toChars(
        number, format, std::min(directive.precision.value_or(kDefaultPrecision), kMaximumPrecision));
}

String render(const Directive& directive, std::int64_t number)
{
    if (directive.isOneOf("feg"))
        return render(directive, static_cast<double>(number));
    if (directive.conversion == 'c')
        return String(static_cast<char16_t>(number));
    if (!directive.isOneOf("xXp"))
        return toChars(number);
    const String digits = toChars(static_cast<std::uint64_t>(number), kHexadecimal);
    return directive.conversion == 'X' ? digits.toUpper() : digits;
}

String render(const Directive& directive, const void* pointer)
{
    return render(directive, static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(pointer)));
}

String render(const Directive& directive, const String& text)
{
    return directive.precision ? text.substring(0, *directive.precision) : text;
}

String pad(const Directive& directive, const String& text)
{
    if (text.length() >= directive.width)
        return text;
    const std::size_t missing = directive.width - text.length();
    if (directive.hasFlag('-'))
        return text + std::u16string(missing, u' ');
    if (!directive.hasFlag('0'))
        return String(std::u16string(missing, u' ')) + text;
    const std::size_t signLength = text[0] == u'-' ? 1 : 0;
    return std::u16string(text.view()).insert(signLength, missing, u'0');
}

} // namespace

String String::printList(const char* format, std::initializer_list<PrintArgument> arguments)
{
    String result;
    std::string_view rest = format;
    const PrintArgument* argument = arguments.begin();
    for (std::size_t percent = rest.find('%'); percent != npos; percent = rest.find('%')) {
        result += rest.substr(0, percent);
        rest.remove_prefix(percent + 1);
        const Directive directive = takeDirective(rest);
        if (directive.conversion == '%')
            result += u'%';
        else if (argument != arguments.end())
            result +=
                pad(directive, std::visit([&](auto value) { return render(directive, value); }, *argument++));
    }
    return result += rest;
}

} // namespace ZtCore
