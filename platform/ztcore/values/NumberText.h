#pragma once

#include "ztcore/values/String.h"

#include <optional>

namespace ZtCore {

inline constexpr int kHexadecimal = 16;

/// Both convert as ECMAScript does.
String numberToText(double number);
double textToNumber(const String& text);

/// The value of one or more hexadecimal digits; nothing for any other text.
std::optional<double> hexDigitsToNumber(std::u16string_view digits);

} // namespace ZtCore
