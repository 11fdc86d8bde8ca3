/*
 * Carries failures both ways between C++ exceptions and the engine's pending exception. Outward, a
 * native error becomes a script error object, and its code and argument are also recorded in a
 * weak map that belongs to the engine. Inward, the pending exception is taken off the context and
 * described, and an error found in that map gets its native code and argument back. The current
 * realm must be that of a live engine, since the map is reached through it.
 */
#include "ztscript/spidermonkey/Failures.h"

#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/Text.h"

#include <js/Array.h>
#include <js/Conversions.h>
#include <js/ErrorReport.h>
#include <js/Exception.h>
#include <js/SavedFrameAPI.h>
#include <js/WeakMap.h>
#include <jsapi.h>

namespace ZtScript::SpiderMonkey {

using namespace ZtCore;

namespace {

/// The places in the record that the engine keeps, out of scripts' sight, for each error that it throws.
constexpr uint32_t kCodePlace = 0;
constexpr uint32_t kArgumentPlace = 1;

/// Makes the error pending; gives false when even that failed, and then something else is pending.
bool makeErrorPending(JSContext* context, int code, Error error)
{
    // Gives the message its text, and makes sure that there is a first entry to read the argument
    // from below.
    if (error.isEmpty())
        error.push(code);
    JS::RootedString message(context, newString(context, error.getFullText()));
    JS::RootedObject stack(context);
    JS::AutoFilename file;
    unsigned line = 0;
    unsigned column = 0;
    // The error takes the position of the script that made the call.
    JS::DescribeScriptedCaller(context, &file, &line, &column);
    // Without a calling script there is no file name, and the error gets an empty one.
    JS::RootedString fileName(context, JS_NewStringCopyZ(context, file.get() ? file.get() : ""));
    if (!message || !fileName || !JS::CaptureCurrentStack(context, &stack))
        return false;
    JS::RootedValue thrown(context);
    JS::Rooted<mozilla::Maybe<JS::Value>> noCause(context);
    if (!JS::CreateError(
            context, JSEXN_ERR, stack, fileName, line, column, nullptr, message, noCause, &thrown))
        return false;
    JS::RootedObject object(context, &thrown.toObject());
    // Scripts can read and overwrite this property, so readCode() goes by the record instead.
    if (!JS_DefineProperty(context, object, "number", code, JSPROP_ENUMERATE))
        return false;

    JS::RootedObject record(context, JS::NewArrayObject(context, 0));
    JS::RootedValue argument(context);
    // Only a string is kept; for other arguments the place holds undefined, which readCode() turns
    // into an empty Variant.
    if (const Variant& first = error.getEntries().front().argument; first.isString()) {
        JSString* text = newString(context, first.toString());
        if (!text)
            return false;
        argument.setString(text);
    }
    JS::RootedObject codes(context, SpiderMonkeyEngine::of(context).getErrorCodes());
    // Accepts a null record, so that its check can wait for the condition below.
    JS::RootedValue recordValue(context, JS::ObjectOrNullValue(record));
    if (!record || !JS_SetElement(context, record, kCodePlace, code)
        || !JS_SetElement(context, record, kArgumentPlace, argument)
        || !JS::SetWeakMapEntry(context, codes, object, recordValue))
        return false;
    // Comes last, so that an error made pending here has its record already.
    JS_SetPendingException(context, thrown);
    return true;
}

String getText(JSContext* context, JS::HandleObject object, const char* key)
{
    JS::RootedValue value(context);
    // Reading may run a getter; if that throws, its exception stays pending until
    // takePendingException() clears it at the end.
    if (!JS_GetProperty(context, object, key, &value) || !value.isString())
        return {};
    return toText(context, value.toString());
}

int getInteger(JSContext* context, JS::HandleObject object, const char* key)
{
    JS::RootedValue value(context);
    return JS_GetProperty(context, object, key, &value) && value.isInt32() ? value.toInt32() : 0;
}

/// Leaves the code as it is unless the error came from native code.
void readCode(JSContext* context, JS::HandleObject error, Thrown& thrown)
{
    JS::RootedObject codes(context, SpiderMonkeyEngine::of(context).getErrorCodes());
    JS::RootedValue record(context);
    // An error that a script made itself has no record, and keeps the code that describeError()
    // chose.
    if (!JS::GetWeakMapEntry(context, codes, error, &record) || !record.isObject())
        return;
    JS::RootedObject array(context, &record.toObject());
    JS::RootedValue code(context);
    JS::RootedValue argument(context);
    if (!JS_GetElement(context, array, kCodePlace, &code)
        || !JS_GetElement(context, array, kArgumentPlace, &argument))
        return;
    thrown.code = code.toInt32();
    thrown.argument = argument.isString() ? Variant(toText(context, argument.toString())) : Variant();
}

void describeError(JSContext* context, JS::HandleObject error, JSExnType type, Thrown& thrown)
{
    const String name = getText(context, error, "name");
    const String message = getText(context, error, "message");
    if (message.isEmpty())
        thrown.failure.message = name;
    else
        thrown.failure.message = name == "Error" ? message : name + ": " + message;
    // These are defaults, set before readCode() so that a record can replace them.
    thrown.code = type == JSEXN_SYNTAXERR ? kErrSyntax : kErrScriptException;
    thrown.argument = thrown.failure.message;
    readCode(context, error, thrown);
    thrown.failure.file = getText(context, error, "fileName");
    thrown.failure.line = getInteger(context, error, "lineNumber");
}

/// Where a value that is no error was thrown.
void describeThrowPoint(JSContext* context, JS::HandleObject stack, Thrown& thrown)
{
    if (!stack)
        return;
    JS::RootedString source(context);
    uint32_t line = 0;
    if (JS::GetSavedFrameSource(context, nullptr, stack, &source) == JS::SavedFrameResult::Ok && source)
        thrown.failure.file = toText(context, source);
    if (JS::GetSavedFrameLine(context, nullptr, stack, &line) == JS::SavedFrameResult::Ok)
        thrown.failure.line = static_cast<int>(line);
}

} // namespace

void throwError(JSContext* context, int code, Error error)
{
    // The result does not matter: if the error could not be made, the script still ends, with
    // whatever the engine left pending.
    makeErrorPending(context, code, std::move(error));
    throw PendingException();
}

void reportCaughtException(JSContext* context) noexcept
{
    const auto report = [context](int code, Error error = {}) {
        try {
            // Making the error can itself throw, and nothing may leave this noexcept function.
            makeErrorPending(context, code, std::move(error));
        } catch (...) {
            // Nothing better can be done: the engine then ends the script without an exception.
        }
    };
    try {
        // Rethrows the exception being handled to sort it by type; outside a catch block this
        // would end the process.
        throw;
    } catch (const PendingException&) {
    } catch (const Error& thrown) {
        report(thrown.isEmpty() ? kErrGeneral : thrown.getCode(), thrown);
    } catch (const std::bad_alloc&) {
        report(kErrOutOfMemory);
    } catch (...) {
        report(kErrUnexpectedException);
    }
}

Thrown takePendingException(JSContext* context)
{
    Thrown thrown;
    // Stays the message when the script was ended without an exception, or when the thrown value
    // cannot be turned into text.
    thrown.failure.message = "Uncaught exception";
    if (!JS_IsExceptionPending(context))
        return thrown;
    JS::ExceptionStack exception(context);
    // Clears the context's exception as well, so that the engine can be called again while
    // describing it.
    if (!JS::StealPendingExceptionStack(context, &exception))
        return thrown;

    const JS::HandleValue value = exception.exception();
    if (const mozilla::Maybe<JSExnType> type = JS_GetErrorType(value)) {
        JS::RootedObject error(context, &value.toObject());
        describeError(context, error, *type, thrown);
    } else {
        describeThrowPoint(context, exception.stack(), thrown);
        // May run the value's own toString(), which can throw. For a thrown 42, message and
        // argument become "42" and the code stays kErrScriptException.
        if (JSString* text = JS::ToString(context, value)) {
            thrown.failure.message = toText(context, text);
            thrown.argument = thrown.failure.message;
        }
    }
    // Drops what failed property reads or conversions left pending, so that the caller gets a
    // context without an exception.
    JS_ClearPendingException(context);
    return thrown;
}

} // namespace ZtScript::SpiderMonkey
