/*
 * Lets native code convert, read and call a script object by way of runs in the engine. The bodies
 * given to read and convert find the object on top of the stack. Once the object is gone, reads
 * and calls give kErrInvalidObject, while conversions return the value they started with.
 */
#include "ztscript/lifetime/Handle.h"

#include "ztcore/values/HashTable.h"
#include "ztscript/DuktapeEngine.h"
#include "ztscript/duktape/Text.h"

#include <limits>

namespace ZtScript {

using namespace ZtCore;

Handle::Handle(DuktapeEngine& engine, HeapValue value, Kind kind)
    : Attachment(kRole)
    , mKind(kind)
    , mEngine(engine)
    , mValue(attachTo(value))
{
}

Engine* Handle::getEngine() const
{
    return mValue ? &mEngine : nullptr;
}

template <class Body>
int Handle::read(Body body)
{
    if (!mValue)
        return kErrInvalidObject;
    Error unreported;
    return mEngine.run(&unreported, [&](duk_context* context) {
        duk_push_heapptr(context, mValue);
        return body(context);
    });
}

template <class Body>
void Handle::convert(Body body)
{
    // After one failure the call is lost, and trying again at each level of a recursion would never end.
    Error* error = mEngine.getDeferredError();
    if (!mValue || (error && !error->isEmpty()))
        return;
    // A failure is recorded in the deferred error, if there is one, and the check above then turns
    // later conversions away.
    mEngine.run(error, [&](duk_context* context) {
        duk_push_heapptr(context, mValue);
        // Joining the entries of a sparse array of any length would take minutes and gigabytes.
        if (mKind == Kind::Array && duk_get_length(context, -1) > Array::kMaximumLength)
            throwError(context, kErrOutOfRange);
        body(context);
        return kErrOK;
    });
}

String Handle::toString()
{
    String text;
    convert([&](duk_context* context) { text = toText(context, -1); });
    return text;
}

double Handle::toNumber()
{
    // NaN remains the answer when the object is gone or the conversion fails.
    double number = std::numeric_limits<double>::quiet_NaN();
    convert([&](duk_context* context) { number = duk_to_number(context, -1); });
    return number;
}

int Handle::get(const String& name, Variant& value)
{
    return read([&](duk_context* context) {
        // The name lies above the object, which is therefore at -2; duk_get_prop replaces the name
        // with the value.
        pushText(context, name);
        duk_get_prop(context, -2);
        value = mEngine.getValues().toVariant(-1);
        return kErrOK;
    });
}

int Handle::getEntries(Array& entries)
{
    return read([&](duk_context* context) {
        const duk_size_t length = duk_get_length(context, -1);
        if (length > Array::kMaximumLength)
            return kErrOutOfRange;
        // Filled apart, so that a getter that fails midway leaves the caller's entries unchanged.
        Array copy;
        copy.reserve(length);
        for (duk_uarridx_t index = 0; index < length; ++index) {
            duk_get_prop_index(context, -1, index);
            copy.append(mEngine.getValues().toVariant(-1));
            // Brings the array back to -1 for the next index.
            duk_pop(context);
        }
        entries = std::move(copy);
        return kErrOK;
    });
}

int Handle::getProperties(HashTable<Variant>& properties)
{
    return read([&](duk_context* context) {
        constexpr bool kWithValue = true;
        duk_enum(context, -1, DUK_ENUM_OWN_PROPERTIES_ONLY);
        while (duk_next(context, -1, kWithValue)) {
            properties.set(toText(context, -2), mEngine.getValues().toVariant(-1));
            // The key was at -2 and the value at -1, above the enumerator, which must be on top
            // again for duk_next.
            duk_pop_2(context);
        }
        return kErrOK;
    });
}

int Handle::call(const Variant& self, const Array& arguments, Variant& result, Error* error)
{
    return mValue ? mEngine.call(this, self, arguments, result, error) : kErrInvalidObject;
}

} // namespace ZtScript
