#pragma once

#include "ztscript/Engine.h"

#include <js/TypeDecls.h>

namespace ZtScript::SpiderMonkey {

/// Thrown through the binding's own frames, and caught before control returns to the engine: the engine has
/// an exception pending, or is ending the script without one. It never crosses a frame of the engine.
struct PendingException {};

/// Throws PendingException when an engine call has failed.
inline void check(bool succeeded)
{
    if (!succeeded)
        throw PendingException();
}

template <class T>
T* check(T* made)
{
    check(made != nullptr);
    return made;
}

/// Makes the script `Error` whose `number` is the code and whose `message` is the full text of `error`, or
/// the code's own text where that is empty, pending in the context, and throws PendingException.
[[noreturn]] void throwError(JSContext* context, int code, ZtCore::Error error = {});

/// A value that a script has thrown, as native code sees it.
struct Thrown {
    int code = ZtCore::kErrScriptException;
    /// What goes with the code onto an error record.
    ZtCore::Variant argument;
    Engine::Failure failure;
};

/// Takes the pending exception away from the context and describes it, as far as that gets before it throws
/// in turn. Without a pending exception the script was ended, and the message stays as it is.
Thrown takePendingException(JSContext* context);

/// For use in a catch block: makes the exception that is being handled pending in the context, as a script
/// error with its code, unless it is one already.
void reportCaughtException(JSContext* context) noexcept;

/// Runs `body` and gives true, or false when it throws: a native failure becomes a pending script exception.
/// For every entry from the engine into the binding.
template <class Body>
bool guard(JSContext* context, Body body) noexcept
{
    try {
        body();
        return true;
    } catch (...) {
        reportCaughtException(context);
        return false;
    }
}

} // namespace ZtScript::SpiderMonkey
