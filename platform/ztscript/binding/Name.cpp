/*
 * Finds or makes the one Name attached to a key's string, so later uses of that string skip the
 * conversion.
 */
#include "ztscript/binding/Name.h"

#include "ztscript/NativeCalls.h"
#include "ztscript/duktape/Text.h"

namespace ZtScript {

Name* Name::ofKey(duk_context* context, duk_idx_t index)
{
    if (Name* known = of<Name>(duk_get_heapptr(context, index)))
        return known;
    if (duk_is_symbol(context, index))
        return nullptr;

    ZtCore::String text = toText(context, index);
    const HeapValue string = duk_get_heapptr(context, index);
    // A number key becomes a string only in toText(), and that string may already carry a Name.
    Name* known = of<Name>(string);
    return known ? known : new Name(string, std::move(text));
}

Name::Name(HeapValue string, ZtCore::String text)
    : Attachment(kRole)
    , mText(std::move(text))
    , mIndex(parseArrayIndex(mText))
{
    attachTo(string);
}

} // namespace ZtScript
