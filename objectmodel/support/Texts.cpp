#include "objectmodel/support/Texts.h"

namespace Quorvel {

namespace {

constexpr char16_t kMarker = u'&';

} // namespace

TypeSpec splitTypeSpec(const String& specification)
{
    const std::size_t end = specification.view().find_first_of(u" \t\n\r\f{", 1);
    return {specification.substring(0, end), specification.substring(end).trimmed()};
}

String splitAtAnyOf(String& text, const String& characters)
{
    const std::size_t end = text.view().find_first_of(characters.view());
    return end == String::npos ? text : std::exchange(text, text.substring(end)).substring(0, end);
}

bool commaListContains(const String& list, const String& item)
{
    return !item.contains(",") && ("," + list + ",").contains("," + item + ",");
}

String getMnemonic(const String& text)
{
    const int index = getMnemonicIndex(text);
    return index == kNoMnemonic ? String() : text.substring(index, 1);
}

int getMnemonicIndex(const String& text)
{
    for (std::size_t index = 0; index + 1 < text.length(); ++index) {
        if (text[index] == kMarker && text[++index] != kMarker)
            return static_cast<int>(index);
    }
    return kNoMnemonic;
}

String removeMnemonicMarkers(const String& text)
{
    if (text.view().find(kMarker) == String::npos)
        return text;
    String shown;
    for (std::size_t index = 0; index < text.length(); ++index) {
        if (text[index] != kMarker || ++index < text.length())
            shown += text[index];
    }
    return shown;
}

String toHex4String(unsigned number)
{
    return String::print("%04X", number);
}

} // namespace Quorvel
