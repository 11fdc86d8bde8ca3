/*
 * Carries failures between native code and scripts. throwError() makes a script error that holds
 * its code and string argument under hidden keys, and describeThrown() reads them back when the
 * error reaches native code again, so the code does not depend on the visible `number`, which
 * scripts may change.
 */
#include "ztscript/binding/Errors.h"

#include "ztscript/duktape/Properties.h"
#include "ztscript/duktape/Text.h"

namespace ZtScript {

using namespace ZtCore;

namespace {

constexpr const char* kCodeKey = DUK_HIDDEN_SYMBOL("code");
constexpr const char* kArgumentKey = DUK_HIDDEN_SYMBOL("argument");

/// Reads from the object on top of the stack; empty for anything but a string.
String getText(duk_context* context, const char* key)
{
    duk_get_prop_string(context, -1, key);
    String text = duk_is_string(context, -1) ? toText(context, -1) : String();
    duk_pop(context);
    return text;
}

int getInteger(duk_context* context, const char* key)
{
    duk_get_prop_string(context, -1, key);
    // Gives 0 when the property is missing or is no number, which the callers take as "not known".
    const int number = duk_get_int(context, -1);
    duk_pop(context);
    return number;
}

void describeError(duk_context* context, Thrown& thrown)
{
    const String name = getText(context, "name");
    const String message = getText(context, "message");
    // A TypeError with the message "bad" becomes "TypeError: bad", a plain Error just "bad", and
    // an error without a message is told by its name.
    if (message.isEmpty())
        thrown.failure.message = name;
    else
        thrown.failure.message = name == "Error" ? message : name + ": " + message;

    // Only errors from throwError() carry the hidden code; others read as 0 and are told apart by
    // their kind below.
    if (const int code = getInteger(context, kCodeKey)) {
        thrown.code = code;
        const String argument = getText(context, kArgumentKey);
        thrown.argument = argument.isEmpty() ? Variant() : argument;
    } else {
        thrown.code = duk_is_syntax_error(context, -1) ? kErrSyntax : kErrScriptException;
        thrown.argument = thrown.failure.message;
    }
    thrown.failure.file = getText(context, "fileName");
    thrown.failure.line = getInteger(context, "lineNumber");
}

} // namespace

void throwError(duk_context* context, int code, Error error)
{
    if (error.isEmpty())
        error.push(code);

    // Without a native file name the error takes the position of the script that made the call.
    duk_push_error_object_raw(context, DUK_ERR_ERROR, nullptr, 0, "");
    // With key and value pushed, the error object is at -3. duk_put_prop_string() takes its key as
    // an argument, so there the error is at -2.
    duk_push_string(context, "message");
    pushText(context, error.getFullText());
    duk_def_prop(context, -3, kBuiltIn);
    duk_push_string(context, "number");
    duk_push_int(context, code);
    duk_def_prop(context, -3, kOrdinary);

    duk_push_int(context, code);
    duk_put_prop_string(context, -2, kCodeKey);
    if (const Variant& argument = error.getEntries().front().argument; argument.isString()) {
        pushText(context, argument.toString());
        duk_put_prop_string(context, -2, kArgumentKey);
    }
    duk_throw_raw(context);
    __builtin_unreachable();
}

void describeThrown(duk_context* context, Thrown& thrown)
{
    if (duk_is_error(context, -1))
        return describeError(context, thrown);
    // For `throw "oops"` the message and the argument are both "oops", and the code keeps its
    // default.
    thrown.failure.message = toText(context, -1);
    thrown.argument = thrown.failure.message;
}

Engine::Failure getRunningPosition(duk_context* context)
{
    Engine::Failure position;
    for (duk_int_t level = -1; position.line == 0; --level) {
        duk_inspect_callstack_entry(context, level);
        // Past the outermost call there is no entry, so no script code is running and the position
        // stays empty.
        if (duk_is_undefined(context, -1)) {
            duk_pop(context);
            return {};
        }
        position.line = getInteger(context, "lineNumber");
        duk_get_prop_string(context, -1, "function");
        position.file = getText(context, "fileName");
        duk_pop_2(context);
    }
    return position;
}

} // namespace ZtScript
