/*
 * Copies text between the engine's strings and ours by length, so a zero unit inside the text does
 * not end it.
 */
#include "ztscript/spidermonkey/binding/Text.h"

#include "ztscript/spidermonkey/Failures.h"

#include <js/Conversions.h>
#include <js/String.h>
#include <mozilla/Range.h>

namespace ZtScript::SpiderMonkey {

JSString* newString(JSContext* context, const ZtCore::String& text)
{
    const std::u16string_view units = text.view();
    return JS_NewUCStringCopyN(context, units.data(), units.size());
}

ZtCore::String toText(JSContext* context, JSString* string)
{
    const std::size_t length = JS_GetStringLength(string);
    return ZtCore::String::withUnits(length, [&](char16_t* units) {
        return JS_CopyStringChars(context, mozilla::Range<char16_t>(units, length), string);
    });
}

ZtCore::String toText(JSContext* context, JS::HandleValue value)
{
    // A string is copied as it is, without running script code. Other values are converted first,
    // which for an object can call its toString().
    if (value.isString())
        return toText(context, value.toString());
    return toText(context, check(JS::ToString(context, value)));
}

} // namespace ZtScript::SpiderMonkey
