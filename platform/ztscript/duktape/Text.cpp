#include "ztscript/duktape/Text.h"

#include "ztcore/values/Unicode.h"

#include <boost/container/small_vector.hpp>

namespace ZtScript {

namespace {

/// Most texts are short enough to be converted on the stack.
constexpr std::size_t kShortText = 256;
template <class Unit>
using Buffer = boost::container::small_vector<Unit, kShortText>;

constexpr int kLongestSequence = 3;
constexpr int kTrailBits = 6;
constexpr unsigned kTrailMask = 0x3f;
constexpr unsigned kTrailByte = 0x80;
constexpr unsigned kLeadOfTwo = 0xc0;
constexpr unsigned kLeadOfThree = 0xe0;
constexpr char32_t kEndOfOneByte = 0x80;
constexpr char32_t kEndOfTwoBytes = 0x800;

char trailByte(unsigned bits)
{
    return static_cast<char>(kTrailByte | (bits & kTrailMask));
}

char* encode(char16_t unit, char* out)
{
    if (unit < kEndOfOneByte) {
        *out++ = static_cast<char>(unit);
    } else if (unit < kEndOfTwoBytes) {
        *out++ = static_cast<char>(kLeadOfTwo | unit >> kTrailBits);
        *out++ = trailByte(unit);
    } else {
        *out++ = static_cast<char>(kLeadOfThree | unit >> 2 * kTrailBits);
        *out++ = trailByte(unit >> kTrailBits);
        *out++ = trailByte(unit);
    }
    return out;
}

} // namespace

void pushText(duk_context* context, const ZtCore::String& text)
{
    Buffer<char> bytes(text.length() * kLongestSequence, boost::container::default_init);
    char* out = bytes.data();
    for (const char16_t unit : text.view())
        out = encode(unit, out);
    duk_push_lstring(context, bytes.data(), out - bytes.data());
}

ZtCore::String toText(duk_context* context, duk_idx_t index)
{
    duk_size_t size = 0;
    // Coercing costs several times more than reading, even for a value that is a string already.
    const char* bytes = duk_is_string(context, index) ? duk_get_lstring(context, index, &size)
                                                      : duk_to_lstring(context, index, &size);
    // A short text is decoded straight into its own buffer. A long one is copied to its exact size, since a
    // buffer sized by the bytes may hold three times what the units need.
    if (size <= kShortText)
        return std::string_view(bytes, size);
    Buffer<char16_t> units(size, boost::container::default_init);
    return std::u16string_view(units.data(), ZtCore::Unicode::decodeUTF8({bytes, size}, units.data()));
}

} // namespace ZtScript
