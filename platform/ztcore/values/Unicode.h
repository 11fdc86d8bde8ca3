#pragma once

#include "ztcore/base/Export.h"

#include <clocale>
#include <string>
#include <string_view>

namespace ZtCore::Unicode {

enum class LoneSurrogates { Replaced, Kept };

/// Writes at most one unit for each byte and returns their number. A malformed byte becomes U+FFFD;
/// surrogates that were encoded one by one are let through.
ZTCORE_API std::size_t decodeUTF8(std::string_view bytes, char16_t* units);
std::string encodeUTF8(std::u16string_view units, LoneSurrogates loneSurrogates);
bool equalsUTF8(std::u16string_view units, std::string_view bytes);

/// White space and line ends, as ECMAScript counts them.
bool isSpace(char16_t unit);
bool isLetterOrDigit(char16_t unit);
char16_t toLower(char16_t unit);
char16_t toUpper(char16_t unit);

/// Knows all letters and writes numbers with a point, whichever locale the host has chosen.
locale_t getNeutralLocale();

} // namespace ZtCore::Unicode
