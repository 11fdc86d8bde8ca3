/*
 * Lets native code read, convert and call a script object. Reads go through read, which returns an
 * error code, while conversions go through convert, which hands failures to the engine's deferred
 * error and leaves the caller a default. Both root the object inside mEngine.run, because the
 * script code they may set off can collect and move it. A pinned handle is a root; an unpinned one
 * is weak, and once its object is gone these operations fail or give their defaults.
 */
#include "ztscript/spidermonkey/lifetime/Handle.h"

#include "ztcore/values/HashTable.h"
#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/Text.h"

#include <js/Array.h>
#include <js/Conversions.h>
#include <js/GCAPI.h>
#include <js/TracingAPI.h>
#include <jsapi.h>
#include <limits>

namespace ZtScript::SpiderMonkey {

using namespace ZtCore;

Handle::Handle(SpiderMonkeyEngine& engine, JSObject* object, Kind kind)
    : mKind(kind)
    , mEngine(engine)
    , mObject(object)
{
}

void Handle::trace(JSTracer* tracer)
{
    // Tracing also corrects the pointer if the collection moves the object. An unpinned handle is
    // left out, so that it keeps nothing alive.
    if (mIsPinned && mObject)
        JS::TraceEdge(tracer, &mObject, "handle");
}

void Handle::updateAfterCollection(JSTracer* tracer)
{
    // This nulls the pointer if the object died and corrects it if the object moved. A pinned
    // handle had that done by trace.
    if (!mIsPinned && mObject)
        JS_UpdateWeakPointerAfterGC(tracer, &mObject);
}

Engine* Handle::getEngine() const
{
    // Null marks a handle whose object is gone, which Values::scriptObjectToValue relies on.
    return mObject ? &mEngine : nullptr;
}

template <class Body>
int Handle::read(Body body)
{
    if (!mObject)
        return kErrInvalidObject;
    Error unreported;
    return mEngine.run(&unreported, [&](JSContext* context) {
        JS::RootedObject object(context, mObject);
        return body(context, object);
    });
}

template <class Body>
void Handle::convert(Body body)
{
    // After one failure the call is lost, and trying again at each level of a recursion would never end.
    Error* error = mEngine.getDeferredError();
    if (!mObject || (error && !error->isEmpty()))
        return;
    mEngine.run(error, [&](JSContext* context) {
        JS::RootedObject object(context, mObject);
        // Joining the entries of a sparse array of any length would take minutes and gigabytes.
        std::uint32_t length = 0;
        if (mKind == Kind::Array && JS::GetArrayLength(context, object, &length)
            && length > Array::kMaximumLength)
            throwError(context, kErrOutOfRange);
        JS::RootedValue value(context, JS::ObjectValue(*object));
        body(context, value);
        return kErrOK;
    });
}

String Handle::toString()
{
    // Stays empty if convert skips the body or the conversion throws.
    String text;
    convert([&](JSContext* context, JS::HandleValue value) { text = toText(context, value); });
    return text;
}

double Handle::toNumber()
{
    double number = std::numeric_limits<double>::quiet_NaN();
    // Follows the script's own rules: an array [7] gives 7 by way of its text, and [1, 2] gives
    // NaN.
    convert([&](JSContext* context, JS::HandleValue value) { check(JS::ToNumber(context, value, &number)); });
    return number;
}

int Handle::get(const String& name, Variant& value)
{
    return read([&](JSContext* context, JS::HandleObject object) {
        const std::u16string_view units = name.view();
        JS::RootedValue found(context);
        check(JS_GetUCProperty(context, object, units.data(), units.size(), &found));
        // Reached only if the lookup succeeded, so a failure leaves `value` as it was. A missing
        // property is no failure and gives undefined.
        value = mEngine.getValues().toVariant(found);
        return kErrOK;
    });
}

int Handle::getEntries(Array& entries)
{
    return read([&](JSContext* context, JS::HandleObject object) {
        std::uint32_t length = 0;
        check(JS::GetArrayLength(context, object, &length));
        if (length > Array::kMaximumLength)
            return kErrOutOfRange;
        // Filled aside, so that a getter that throws midway leaves `entries` untouched. Holes are
        // read as undefined unless the prototype has such an entry.
        Array copy;
        copy.reserve(length);
        JS::RootedValue entry(context);
        for (std::uint32_t index = 0; index < length; ++index) {
            check(JS_GetElement(context, object, index, &entry));
            copy.append(mEngine.getValues().toVariant(entry));
        }
        entries = std::move(copy);
        return kErrOK;
    });
}

int Handle::getProperties(HashTable<Variant>& properties)
{
    return read([&](JSContext* context, JS::HandleObject object) {
        JS::Rooted<JS::IdVector> keys(context, JS::IdVector(context));
        check(JS_Enumerate(context, object, &keys));
        JS::RootedValue key(context);
        JS::RootedValue value(context);
        for (std::size_t index = 0; index < keys.length(); ++index) {
            // An index key such as 0 is a number here, which toText below turns into the name `0`.
            check(JS_IdToValue(context, keys[index], &key));
            check(JS_GetPropertyById(context, object, keys[index], &value));
            // Goes straight into the caller's table, so a failure at a later key leaves the
            // earlier ones in it.
            properties.set(toText(context, key), mEngine.getValues().toVariant(value));
        }
        return kErrOK;
    });
}

int Handle::call(const Variant& self, const Array& arguments, Variant& result, Error* error)
{
    // Without an object, `result` and `error` are left as they were and only the code tells of the
    // failure.
    return mObject ? mEngine.call(this, self, arguments, result, error) : kErrInvalidObject;
}

} // namespace ZtScript::SpiderMonkey
