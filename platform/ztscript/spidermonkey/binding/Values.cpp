/*
 * Converts native variants to script values and back. Towards scripts, toValue switches on the
 * variant's type and recurses through arrays and copied objects, counting the depth. Towards
 * native code, toVariant goes no deeper than the value itself and gives an object's live object or
 * its handle. install has to run first, since the conversions use its context and makers, and
 * shutDown drops the roots again. toPropertyValue leaves behind the one string that textToString
 * looks for.
 */
#include "ztscript/spidermonkey/binding/Values.h"

#include "ztcore/values/HashTable.h"
#include "ztscript/spidermonkey/SpiderMonkeyEngine.h"
#include "ztscript/spidermonkey/binding/Text.h"

#include <js/Array.h>
#include <js/CallAndConstruct.h>
#include <js/Conversions.h>
#include <js/Symbol.h>
#include <js/experimental/TypedData.h>
#include <jsapi.h>
#include <jsfriendapi.h>

namespace ZtScript::SpiderMonkey {

using namespace ZtCore;

namespace {

// The outermost container has depth 0, so one at depth 256 still converts and one at 257 throws.
// Without a bound, copying another engine's object that contains itself would never end.
constexpr int kDeepestNesting = 256;
/// A rectangle's four numbers.
constexpr std::size_t kLongestTuple = 4;
/// The reserved slot of an accessor of a named entry that holds the entry's index.
constexpr std::size_t kEntrySlot = 0;

bool getNamedEntry(JSContext* context, unsigned count, JS::Value* values)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, values);
    JS::RootedObject self(context, JS::ToObject(context, arguments.thisv()));
    // The callee tells which entry is meant: the getter of a rectangle's `right` holds 2.
    const int index = js::GetFunctionNativeReserved(&arguments.callee(), kEntrySlot).toInt32();
    // A `this` of undefined or null leaves `self` null with an exception pending, and returning
    // false passes that on.
    return self && JS_GetElement(context, self, index, arguments.rval());
}

bool setNamedEntry(JSContext* context, unsigned count, JS::Value* values)
{
    const JS::CallArgs arguments = JS::CallArgsFromVp(count, values);
    JS::RootedObject self(context, JS::ToObject(context, arguments.thisv()));
    const int index = js::GetFunctionNativeReserved(&arguments.callee(), kEntrySlot).toInt32();
    // The return value shares its slot with the callee, so it may only be set after the index has
    // been read.
    arguments.rval().setUndefined();
    return self && JS_SetElement(context, self, index, arguments.get(0));
}

/// A maker only lends its prototype to the array constructor, and is never called itself.
bool makeNothing(JSContext*, unsigned count, JS::Value* values)
{
    JS::CallArgsFromVp(count, values).rval().setUndefined();
    return true;
}

// The function needs no root here, because nothing after its creation allocates. Callers have to
// root the result before they make anything else.
JSObject* makeEntryAccessor(JSContext* context, JSNative native, const char* name, int index)
{
    JSFunction* function = check(js::NewFunctionWithReserved(context, native, 1, 0, name));
    JSObject* object = JS_GetFunctionObject(function);
    js::SetFunctionNativeReserved(object, kEntrySlot, JS::Int32Value(index));
    return object;
}

ScriptObject::Kind kindOf(JSContext* context, JS::HandleObject object)
{
    if (JS::IsCallable(object))
        return ScriptObject::Kind::Function;
    bool isArray = false;
    if (JS::IsArrayObject(context, object, &isArray) && isArray)
        return ScriptObject::Kind::Array;
    // Typed arrays and DataViews count as Other, while a bare ArrayBuffer is an Object.
    return JS_IsArrayBufferViewObject(object) ? ScriptObject::Kind::Other : ScriptObject::Kind::Object;
}

} // namespace

Values::Values(SpiderMonkeyEngine& engine)
    : mEngine(engine)
{
}

void Values::install(JSContext* context)
{
    mContext = context;
    JS::RootedObject arrayConstructor(context);
    check(JS_GetClassObject(context, JSProto_Array, &arrayConstructor));
    // This is the realm's built-in constructor, whatever a script assigns to the global `Array`.
    mArrayConstructor.emplace(context, JS::ObjectValue(*arrayConstructor));
    mPointMaker.emplace(context, makeTupleMaker(context, {"x", "y"}));
    mRectMaker.emplace(context, makeTupleMaker(context, {"left", "top", "right", "bottom"}));
}

// Persistent roots must not outlive the context, so this has to run while it still exists.
void Values::shutDown()
{
    mPutString.reset();
    mPutText = {};
    mArrayConstructor.reset();
    mPointMaker.reset();
    mRectMaker.reset();
}

JSObject* Values::makeTupleMaker(JSContext* context, std::initializer_list<const char*> names)
{
    JS::RootedObject prototype(context, makeTuplePrototype(context, names));
    // A new target has to be a constructor, hence the flag; without it JS::Construct could not
    // take the maker as one.
    JSFunction* function = check(JS_NewFunction(context, makeNothing, 0, JSFUN_CONSTRUCTOR, nullptr));
    JS::RootedObject maker(context, JS_GetFunctionObject(function));
    check(JS_DefineProperty(context, maker, "prototype", prototype, JSPROP_PERMANENT | JSPROP_READONLY));
    return maker;
}

JSObject* Values::makeTuplePrototype(JSContext* context, std::initializer_list<const char*> names)
{
    JS::RootedObject arrayPrototype(context, check(JS::GetRealmArrayPrototype(context)));
    // Inheriting from the realm's Array.prototype gives points and rectangles the array methods,
    // such as `map` and `join`.
    JS::RootedObject prototype(context, check(JS_NewObjectWithGivenProto(context, nullptr, arrayPrototype)));
    int index = 0;
    for (const char* name : names) {
        JS::RootedObject getter(context, makeEntryAccessor(context, getNamedEntry, name, index));
        JS::RootedObject setter(context, makeEntryAccessor(context, setNamedEntry, name, index));
        // Attributes of 0 keep the names from being enumerated: `for in` over a point lists 0 and
        // 1, but not `x` and `y`.
        check(JS_DefineProperty(context, prototype, name, getter, setter, 0));
        ++index;
    }
    return prototype;
}

void Values::toValue(const Variant& value, JS::MutableHandleValue out, int depth)
{
    switch (value.getType()) {
    case Variant::Type::Undefined:
        return out.setUndefined();
    case Variant::Type::Null:
        return out.setNull();
    case Variant::Type::Bool:
        return out.setBoolean(value.getBool());
    case Variant::Type::Number:
        return out.set(JS::NumberValue(value.getDouble()));
    case Variant::Type::String:
        return out.setString(textToString(value.toString()));
    case Variant::Type::ScriptObject:
        return scriptObjectToValue(*value.getScriptObject(), out, depth);
    case Variant::Type::LiveObject:
        return out.setObject(*mEngine.getProxies().get(*value.getLiveObject()));
    // A point (3, 4) becomes the array [3, 4], whose `x` and `y` read and write its entries. It is
    // a copy: a script that sets `x` changes this array and not the native point.
    case Variant::Type::Point:
        return tupleToValue({value.getPoint()->x, value.getPoint()->y}, *mPointMaker, out);
    case Variant::Type::Rect: {
        const Rect& rect = *value.getRect();
        return tupleToValue({rect.left, rect.top, rect.right, rect.bottom}, *mRectMaker, out);
    }
    case Variant::Type::Array:
        return arrayToValue(*value.getArray(), out, depth);
    }
}

void Values::arrayToValue(const Array& entries, JS::MutableHandleValue out, int depth)
{
    checkDepth(depth);
    JS::RootedObject array(mContext, check(JS::NewArrayObject(mContext, entries.length())));
    JS::RootedValue entry(mContext);
    std::uint32_t index = 0;
    for (const Variant& variant : entries) {
        toValue(variant, &entry, depth + 1);
        // Defining, unlike setting, runs no setter that a script may have put on Array.prototype.
        check(JS_DefineElement(mContext, array, index++, entry, JSPROP_ENUMERATE));
    }
    out.setObject(*array);
}

void Values::tupleToValue(
    std::initializer_list<double> numbers, JS::HandleObject maker, JS::MutableHandleValue out)
{
    // Has room for four numbers, and more would run past its end. A point fills two, and the
    // subarray below passes on just those.
    JS::RootedValueArray<kLongestTuple> entries(mContext);
    std::size_t index = 0;
    for (const double number : numbers)
        entries[index++].set(JS::NumberValue(number));
    JS::RootedObject array(mContext);
    check(JS::Construct(mContext, *mArrayConstructor, maker,
        JS::HandleValueArray::subarray(entries, 0, numbers.size()), &array));
    out.setObject(*array);
}

void Values::scriptObjectToValue(ScriptObject& object, JS::MutableHandleValue out, int depth)
{
    if (object.getEngine() == &mEngine) {
        JSObject* own = static_cast<Handle&>(object).getObject();
        if (own)
            return out.setObject(*own);
    }
    // A handle whose object is gone names no engine, so it misses the branch above and gives null.
    if (!object.getEngine())
        return out.setNull();
    // The undefined still takes the function's place: another engine's array [1, f, 2] arrives as
    // [1, undefined, 2], with its indices kept.
    if (object.getKind() == ScriptObject::Kind::Function)
        return out.setUndefined();
    copyToValue(object, out, depth);
}

// Each call copies one level. Nested objects go through toValue, which leads back here one level
// deeper. An object reached by two paths is copied twice, so its copies are different objects to
// the script.
void Values::copyToValue(ScriptObject& object, JS::MutableHandleValue out, int depth)
{
    if (object.getKind() == ScriptObject::Kind::Array) {
        Array entries;
        if (const int code = object.getEntries(entries))
            throwError(mContext, code);
        return arrayToValue(entries, out, depth);
    }

    // The array branch above leaves this check to arrayToValue.
    checkDepth(depth);
    HashTable<Variant> properties;
    if (const int code = object.getProperties(properties))
        throwError(mContext, code);
    JS::RootedObject copy(mContext, check(JS_NewPlainObject(mContext)));
    JS::RootedValue entry(mContext);
    for (const auto& [name, value] : properties) {
        toValue(value, &entry, depth + 1);
        const std::u16string_view units = name.view();
        check(JS_DefineUCProperty(mContext, copy, units.data(), units.size(), entry, JSPROP_ENUMERATE));
    }
    out.setObject(*copy);
}

// Only the latest string is remembered: after a script puts `a` and then `b`, reading `a` makes a
// new string.
JSString* Values::textToString(const String& text)
{
    if (mPutString && text == mPutText)
        return mPutString->get();
    return check(newString(mContext, text));
}

void Values::checkDepth(int depth)
{
    if (depth > kDeepestNesting)
        throwError(mContext, kErrTooDeep);
}

Variant Values::toVariant(JS::HandleValue value)
{
    if (value.isNull())
        return nullptr;
    if (value.isBoolean())
        return value.toBoolean();
    if (value.isNumber())
        return value.toNumber();
    if (value.isString())
        return toText(mContext, value.toString());
    if (value.isObject()) {
        JS::RootedObject object(mContext, &value.toObject());
        return objectToVariant(object);
    }
    // Undefined, symbols and BigInts all end up here.
    return {};
}

Variant Values::toPropertyValue(JS::HandleValue value)
{
    if (!value.isString())
        return toVariant(value);
    JSString* string = value.toString();
    String text = toText(mContext, string);
    // A text that the engine had no room to copy is empty, and stands for no string.
    if (text.length() != JS_GetStringLength(string))
        return text;
    if (!mPutString)
        mPutString.emplace(mContext);
    // The string and its text have to change together, as textToString compares only the text
    // before it hands out the string.
    mPutString->set(string);
    mPutText = text;
    return text;
}

Variant Values::objectToVariant(JS::HandleObject object)
{
    if (LiveObject* live = Proxies::findObject(object))
        return live;
    // A proxy of ours with no live object behind it is a dead one. It must not fall through, or it
    // would get a handle like an ordinary script object.
    if (Proxies::isProxyOfOurs(object))
        throwError(mContext, kErrInvalidObject);
    // The kind matters only for an object's first handle; later calls get that handle back with
    // the kind it was made with.
    return &mEngine.getCollector().findOrAddHandle(object, kindOf(mContext, object));
}

// Keeps what `variants` already holds. If a conversion throws, the arguments before it have been
// appended.
void Values::appendArguments(const JS::CallArgs& arguments, Array& variants)
{
    for (unsigned index = 0; index < arguments.length(); ++index) {
        // Most arguments are numbers, such as those of every drawing call.
        const JS::HandleValue argument = arguments[index];
        if (argument.isNumber())
            variants.append(argument.toNumber());
        else
            variants.append(toVariant(argument));
    }
}

} // namespace ZtScript::SpiderMonkey
