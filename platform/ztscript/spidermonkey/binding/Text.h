#pragma once

#include "ztcore/values/String.h"

#include <js/TypeDecls.h>

namespace ZtScript::SpiderMonkey {

/// The engine's strings hold UTF-16 code units, as ours do, so lone surrogates pass unharmed. Null when the
/// engine has no room, with an exception pending.
JSString* newString(JSContext* context, const ZtCore::String& text);

/// Empty when the engine has no room.
ZtCore::String toText(JSContext* context, JSString* string);

/// Converts the value as a script's String() does, which may run script code; throws PendingException when
/// that fails.
ZtCore::String toText(JSContext* context, JS::HandleValue value);

} // namespace ZtScript::SpiderMonkey
