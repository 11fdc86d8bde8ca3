#pragma once

#include "qelcore/Export.h"

#include <string>
#include <string_view>

namespace qelcore {

/// The toolkit's text: UTF-16 code units.
using WideString = std::u16string;
using WideStringView = std::u16string_view;

} // namespace qelcore

namespace qelcore::utility {

/// Both conversions put U+FFFD in the place of whatever is malformed.
QELCORE_API std::string UTF16to8(WideStringView text);
QELCORE_API WideString UTF8to16(std::string_view text);

} // namespace qelcore::utility
