// Font descriptions: "family||substitute-style:size", or an object literal with those members.

#include "elements/drawing/FontDescription.h"
#include "quorvel/RuntimeError.h"
#include "tests/fuzz/FuzzInput.h"

#include <cmath>

using namespace Quorvel;

namespace {

// The first character that is not blank picks the form: " {size: 9}" is parsed as an object,
// "Serif:9" as a string. A literal that fails to parse becomes a RuntimeError, so the caller can
// treat a refusal of either form alike.
FontDescription describe(const String& text)
{
    if (!text.trimmed().view().starts_with(u'{'))
        return FontDescription::parseFontDescString(text);
    const auto object = makeRef<LiveObject>();
    if (object->parse(text) != kQvOK)
        throw RuntimeError(kQvError_BadArgument);
    return FontDescription::parseFontDescObject(*object);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Only a RuntimeError counts as a refusal; another exception would escape and end the run.
    try {
        const FontDescription description = describe(Fuzzing::toText(data, size));
        Fuzzing::require(std::isfinite(description.size));
        toFontStyle(description.style);
    } catch (const RuntimeError& error) {
        Fuzzing::require(error.getCode() != kQvOK);
    }
    return 0;
}
