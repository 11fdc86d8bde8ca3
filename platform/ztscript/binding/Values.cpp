/*
 * Carries values between native variants and the script stack in both directions. install() must
 * come first, as it keeps the prototypes and the key that the push methods use. push() chooses by
 * the variant's type and calls itself for nested entries with a growing depth, which checkDepth()
 * limits. Script objects of this engine go back as themselves, while those of another are copied.
 * In the other direction, toVariant() unwraps proxies to their live objects and represents other
 * script objects by handles, one for each object.
 */
#include "ztscript/binding/Values.h"

#include "ztcore/values/HashTable.h"
#include "ztcore/values/Numbers.h"
#include "ztscript/DuktapeEngine.h"
#include "ztscript/duktape/Properties.h"
#include "ztscript/duktape/Text.h"

#include <cmath>

namespace ZtScript {

using namespace ZtCore;

namespace {

// The outermost container has depth 0 and depth 256 still passes. An object of another engine that
// contains itself therefore ends in kErrTooDeep instead of endless recursion.
constexpr int kDeepestNesting = 256;

duk_ret_t getNamedEntry(duk_context* context)
{
    // One function serves every name, because its magic number holds the entry's index: `top` of a
    // rectangle has magic 1 and reads `this[1]`.
    duk_push_this(context);
    duk_get_prop_index(context, -1, duk_get_current_magic(context));
    return 1;
}

duk_ret_t setNamedEntry(duk_context* context)
{
    duk_push_this(context);
    duk_dup(context, 0);
    duk_put_prop_index(context, -2, duk_get_current_magic(context));
    return 0;
}

ScriptObject::Kind kindOf(duk_context* context, duk_idx_t index)
{
    if (duk_is_function(context, index))
        return ScriptObject::Kind::Function;
    if (duk_is_array(context, index))
        return ScriptObject::Kind::Array;
    // Buffers, plain or as objects, are set apart from objects with properties.
    return duk_is_buffer_data(context, index) ? ScriptObject::Kind::Other : ScriptObject::Kind::Object;
}

} // namespace

Values::Values(DuktapeEngine& engine)
    : mEngine(engine)
{
}

void Values::install(duk_context* context)
{
    mContext = context;
    // A fresh array gives up its prototype without a lookup of the global Array. It has to be kept
    // before the tuple prototypes are made, because they inherit from it.
    duk_push_array(context);
    duk_get_prototype(context, -1);
    mArrayPrototype = mEngine.getHeap().keepTop();
    duk_pop(context);
    mPointPrototype = makeTuplePrototype({"x", "y"});
    mRectPrototype = makeTuplePrototype({"left", "top", "right", "bottom"});
    duk_push_string(context, "0");
    mFirstIndexKey = mEngine.getHeap().keepTop();
}

HeapValue Values::makeTuplePrototype(std::initializer_list<const char*> names)
{
    const duk_idx_t prototype = duk_push_object(mContext);
    duk_push_heapptr(mContext, mArrayPrototype);
    duk_set_prototype(mContext, prototype);
    int index = 0;
    for (const char* name : names) {
        duk_push_string(mContext, name);
        // duk_def_prop() expects the getter below the setter, so the order of this list matters.
        for (const duk_c_function accessor : {getNamedEntry, setNamedEntry}) {
            duk_push_c_function(mContext, accessor, 1);
            duk_set_magic(mContext, -1, index);
        }
        // Without an enumerable flag the names stay out of for-in, which lists only the indices.
        duk_def_prop(mContext, prototype, DUK_DEFPROP_HAVE_GETTER | DUK_DEFPROP_HAVE_SETTER);
        ++index;
    }
    return mEngine.getHeap().keepTop();
}

void Values::push(const Variant& value, int depth)
{
    switch (value.getType()) {
    case Variant::Type::Undefined:
        return duk_push_undefined(mContext);
    case Variant::Type::Null:
        return duk_push_null(mContext);
    case Variant::Type::Bool:
        return duk_push_boolean(mContext, value.getBool());
    case Variant::Type::Number:
        return pushNumber(value.getDouble());
    case Variant::Type::String:
        return pushText(mContext, value.toString());
    case Variant::Type::ScriptObject:
        return pushScriptObject(*value.getScriptObject(), depth);
    case Variant::Type::LiveObject:
        return mEngine.getProxies().push(*value.getLiveObject());
    case Variant::Type::Point:
        return pushTuple({value.getPoint()->x, value.getPoint()->y}, mPointPrototype);
    case Variant::Type::Rect: {
        const Rect& rect = *value.getRect();
        return pushTuple({rect.left, rect.top, rect.right, rect.bottom}, mRectPrototype);
    }
    case Variant::Type::Array:
        return pushArray(*value.getArray(), mArrayPrototype, depth);
    }
}

void Values::pushNumber(double number)
{
    // Duktape computes faster with a number that it was given as an integer.
    const int integer = truncateTo(number);
    // Minus zero equals the integer 0 but would lose its sign, hence the signbit test. So 3.0 goes
    // as an integer and 2.5, which truncates to 2, as a double; -3 also goes as a double, with the
    // same value.
    if (integer == number && !std::signbit(number))
        duk_push_int(mContext, integer);
    else
        duk_push_number(mContext, number);
}

void Values::pushArray(const Array& entries, HeapValue prototype, int depth)
{
    // Checked before anything is pushed, because each level leaves its container on the stack
    // while its entries are made.
    checkDepth(depth);
    pushBareArray(mContext, entries, [&](const Variant& entry) { push(entry, depth + 1); });
    givePrototype(prototype);
}

void Values::pushTuple(std::initializer_list<double> numbers, HeapValue prototype)
{
    // A drawing script gets a point back from every step of a path: no array of variants on the way.
    duk_push_bare_array(mContext);
    duk_uarridx_t index = 0;
    for (const double number : numbers) {
        pushNumber(number);
        putTupleEntry(index++);
    }
    givePrototype(prototype);
}

void Values::putTupleEntry(duk_uarridx_t index)
{
    // The first entry grows the array, for which Duktape would make a string of a number key: that costs
    // more than all the rest of a point. The others then find room.
    if (index > 0) {
        duk_put_prop_index(mContext, -2, index);
        return;
    }
    duk_push_heapptr(mContext, mFirstIndexKey);
    // Brings key and number into the order that duk_put_prop() needs, with the array now at -3.
    duk_swap_top(mContext, -2);
    duk_put_prop(mContext, -3);
}

void Values::givePrototype(HeapValue prototype)
{
    duk_push_heapptr(mContext, prototype);
    duk_set_prototype(mContext, -2);
}

void Values::pushScriptObject(ScriptObject& object, int depth)
{
    // An object of this engine is a Handle, so the script gets back the very object it handed out.
    // One without an engine becomes null, and a foreign function becomes undefined.
    if (object.getEngine() == &mEngine)
        duk_push_heapptr(mContext, static_cast<Handle&>(object).getValue());
    else if (!object.getEngine())
        duk_push_null(mContext);
    else if (object.getKind() == ScriptObject::Kind::Function)
        duk_push_undefined(mContext);
    else
        pushCopy(object, depth);
}

void Values::pushCopy(ScriptObject& object, int depth)
{
    if (object.getKind() == ScriptObject::Kind::Array) {
        Array entries;
        if (const int code = object.getEntries(entries))
            throwError(mContext, code);
        // pushArray() checks the depth itself.
        return pushArray(entries, mArrayPrototype, depth);
    }

    checkDepth(depth);
    HashTable<Variant> properties;
    if (const int code = object.getProperties(properties))
        throwError(mContext, code);
    duk_push_object(mContext);
    for (const auto& [name, value] : properties) {
        pushText(mContext, name);
        push(value, depth + 1);
        // Defined rather than assigned, so that a property named "__proto__" is copied as data and
        // does not change the copy's prototype.
        duk_def_prop(mContext, -3, kOrdinary);
    }
}

void Values::checkDepth(int depth)
{
    // Nested pushes use up the value stack, so every level reserves its own slots.
    duk_require_stack(mContext, DuktapeEngine::kWorkingSlots);
    if (depth > kDeepestNesting)
        throwError(mContext, kErrTooDeep);
}

Variant Values::toVariant(duk_idx_t index)
{
    switch (duk_get_type(mContext, index)) {
    case DUK_TYPE_NULL:
        return nullptr;
    case DUK_TYPE_BOOLEAN:
        return duk_get_boolean(mContext, index) != 0;
    case DUK_TYPE_NUMBER:
        return duk_get_number(mContext, index);
    case DUK_TYPE_STRING:
        // Duktape reports symbols as strings, so they must be told apart here.
        return duk_is_symbol(mContext, index) ? Variant() : toText(mContext, index);
    case DUK_TYPE_OBJECT:
    case DUK_TYPE_BUFFER:
        return objectToVariant(index);
    default:
        return {};
    }
}

Variant Values::objectToVariant(duk_idx_t index)
{
    const HeapValue value = duk_get_heapptr(mContext, index);
    if (LiveObject* object = Proxies::findObject(value))
        return object;
    // A class object whose factory is null is an error; without this test it would be given a
    // handle as an ordinary object.
    if (Attachment::of<ClassObject>(value))
        throwError(mContext, kErrInvalidObject);
    // A value has room for one attachment, so an existing handle must be reused. This also lets
    // the same script object come back as the same handle.
    Handle* handle = Attachment::of<Handle>(value);
    return handle ? handle : &mEngine.getCollector().addHandle(mContext, index, kindOf(mContext, index));
}

Array Values::getArguments()
{
    Array arguments;
    arguments.reserve(duk_get_top(mContext));
    appendArguments(arguments);
    return arguments;
}

void Values::appendArguments(Array& arguments)
{
    // The whole stack frame counts as arguments, so call this before the native function pushes
    // anything of its own.
    const duk_idx_t count = duk_get_top(mContext);
    for (duk_idx_t index = 0; index < count; ++index)
        arguments.append(toVariant(index));
}

} // namespace ZtScript
