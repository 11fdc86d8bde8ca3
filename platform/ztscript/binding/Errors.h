#pragma once

#include "ztscript/Engine.h"

#include <duktape.h>

namespace ZtScript {

/// Throws a script `Error` whose `number` is the code and whose `message` is the full text of `error`, or the
/// code's own text where that is empty.
[[noreturn]] void throwError(duk_context* context, int code, ZtCore::Error error = {});

/// A value that a script has thrown, as native code sees it.
struct Thrown {
    int code = ZtCore::kErrScriptException;
    /// What goes with the code onto an error record.
    ZtCore::Variant argument;
    Engine::Failure failure;
};

/// Fills `thrown` from the value on top of the stack, as far as it gets before that throws in turn. A value
/// that is no `Error` does not know its file and line, and leaves them as they are.
void describeThrown(duk_context* context, Thrown& thrown);

/// The file and line of the innermost script code that is running, without a message.
Engine::Failure getRunningPosition(duk_context* context);

} // namespace ZtScript
