#include "ztscript/binding/Name.h"

#include "ztscript/duktape/Text.h"

#include <charconv>

namespace ZtScript {

namespace {

std::optional<std::uint32_t> parseIndex(const ZtCore::String& text)
{
    if (text[0] < u'1' || text[0] > u'9')
        return text == "0" ? std::optional(0u) : std::nullopt;
    const std::string digits = text.encode();
    const char* end = digits.data() + digits.size();
    std::uint32_t index = 0;
    const auto parsed = std::from_chars(digits.data(), end, index);
    return parsed.ec == std::errc() && parsed.ptr == end ? std::optional(index) : std::nullopt;
}

} // namespace

Name* Name::ofKey(duk_context* context, duk_idx_t index)
{
    if (Name* known = of<Name>(duk_get_heapptr(context, index)))
        return known;
    if (duk_is_symbol(context, index))
        return nullptr;

    ZtCore::String text = toText(context, index);
    const HeapValue string = duk_get_heapptr(context, index);
    Name* known = of<Name>(string);
    return known ? known : new Name(string, std::move(text));
}

Name::Name(HeapValue string, ZtCore::String text)
    : Attachment(kRole)
    , mText(std::move(text))
    , mIndex(parseIndex(mText))
{
    attachTo(string);
}

} // namespace ZtScript
