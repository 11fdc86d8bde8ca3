#pragma once

#include "ztcore/values/String.h"

#include <duktape.h>

namespace ZtScript {

/// Duktape's strings are CESU-8: every code unit is encoded by itself, so lone surrogates pass unharmed.
void pushText(duk_context* context, const ZtCore::String& text);

/// Converts the value in place, as a script's String() does, which may run script code.
ZtCore::String toText(duk_context* context, duk_idx_t index);

} // namespace ZtScript
