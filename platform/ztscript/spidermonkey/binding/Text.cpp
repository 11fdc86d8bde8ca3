#include "ztscript/spidermonkey/binding/Text.h"

#include "ztscript/spidermonkey/Failures.h"

#include <boost/container/small_vector.hpp>
#include <js/Conversions.h>
#include <js/String.h>
#include <mozilla/Range.h>

namespace ZtScript::SpiderMonkey {

namespace {

/// Most texts are short enough to be converted on the stack.
constexpr std::size_t kShortText = 256;

} // namespace

JSString* newString(JSContext* context, const ZtCore::String& text)
{
    const std::u16string_view units = text.view();
    return JS_NewUCStringCopyN(context, units.data(), units.size());
}

ZtCore::String toText(JSContext* context, JSString* string)
{
    const std::size_t length = JS_GetStringLength(string);
    boost::container::small_vector<char16_t, kShortText> units(length, boost::container::default_init);
    if (!JS_CopyStringChars(context, mozilla::Range<char16_t>(units.data(), length), string))
        return {};
    return std::u16string_view(units.data(), length);
}

ZtCore::String toText(JSContext* context, JS::HandleValue value)
{
    if (value.isString())
        return toText(context, value.toString());
    return toText(context, check(JS::ToString(context, value)));
}

} // namespace ZtScript::SpiderMonkey
