#pragma once

#include <duktape.h>

namespace ZtScript {

/// Pushes the handler that makes a live object behave as an ordinary object does.
void pushProxyHandler(duk_context* context);

/// Duktape has no trap for Object.prototype.hasOwnProperty(); this replaces it with one that knows live
/// objects.
void extendHasOwnProperty(duk_context* context);

} // namespace ZtScript
