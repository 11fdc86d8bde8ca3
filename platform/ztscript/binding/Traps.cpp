/*
 * Answers property reads, writes, tests, deletions and listings on the proxies of live objects.
 * Each trap that takes a key builds an Access, which checks the object and sorts the key into a
 * collection entry, a name or a symbol. The native work then runs inside callNative(), while
 * values are converted and pushed outside it. What the object does not know is looked up on the
 * target's prototype by get() and has(). hasOwnProperty() arranges its stack like a trap's, so
 * that it can use the same Access.
 */
#include "ztscript/binding/Traps.h"

#include "ztcore/objects/LiveCollection.h"
#include "ztscript/DuktapeEngine.h"
#include "ztscript/duktape/Properties.h"
#include "ztscript/duktape/Text.h"

namespace ZtScript {

using namespace ZtCore;

namespace {

/// The arguments of a trap.
constexpr duk_idx_t kTarget = 0;
constexpr duk_idx_t kKey = 1;
// Only set() finds the value here; for get() this place holds the receiver.
constexpr duk_idx_t kValue = 2;

// A hidden symbol, so scripts can't reach the replaced function through it.
constexpr const char* kOriginalKey = DUK_HIDDEN_SYMBOL("original");

/// What a trap's key stands for: an entry of a collection, a name, or neither when it is a symbol.
struct Access {
    explicit Access(duk_context* context)
        : object(Proxies::requireObject(context, kTarget))
    {
        // Duktape hands a number over as it is, which saves making a string of every index.
        if (duk_is_number(context, kKey)) {
            index = duk_get_uint(context, kKey);
            // The comparison turns away fractions, negative numbers and NaN: 2.5 is read as 2,
            // which differs, so the key goes on as the name "2.5". A whole number on an object
            // that is no collection also becomes a name.
            if (index == duk_get_number(context, kKey) && (collection = object->as<LiveCollection>()))
                return;
        }
        name = Name::ofKey(context, kKey);
        // A string such as "7" reaches the same entry as the number 7.
        if (name && name->getIndex()) {
            index = *name->getIndex();
            collection = object->as<LiveCollection>();
        }
    }

    // An index is judged by the length alone, and a symbol is never a member.
    bool exists() const { return collection ? index < collection->getLength() : name && findMember(); }

    Member findMember() const { return object->findMember(name->getText(), &name->getKnownMember()); }

    Ref<LiveObject> object;
    LiveCollection* collection = nullptr;
    std::uint32_t index = 0;
    Name* name = nullptr;
};

bool exists(DuktapeEngine& engine, const Access& access)
{
    bool found = false;
    engine.callNative([&](Error*) {
        found = access.exists();
        return kErrOK;
    });
    return found;
}

// The key ends on top, where duk_get_prop() and duk_has_prop() consume it, with the prototype at
// -2.
void pushPrototypeAndKey(duk_context* context)
{
    duk_get_prototype(context, kTarget);
    duk_dup(context, kKey);
}

duk_ret_t get(DuktapeEngine& engine, duk_context* context)
{
    const Access access(context);
    Member member;
    Variant value;
    engine.callNative([&](Error* error) -> int {
        if (access.collection)
            value = access.collection->getByIndex(access.index);
        else if (access.name)
            member = access.findMember();
        // Entries leave here with their value already set, because `member` was not looked up for
        // them.
        if (member.kind != Member::Kind::Property)
            return kErrOK;
        const int code = access.object->get(member.id, value, error);
        // A property that reports kErrUndefined reads as undefined instead of raising an error.
        if (code != kErrUndefined)
            return access.object->setError(code, member.id, error);
        value = {};
        return kErrOK;
    });

    // An index on a collection never falls through to the prototype, even past the end.
    if (access.collection || member.kind == Member::Kind::Property) {
        engine.getValues().push(value);
    } else if (member.kind == Member::Kind::Method) {
        engine.getFunctions().pushMethod(context, *access.name, kKey);
        engine.getFunctions().noteFoundMethod(*access.object, *access.name, member.id);
    } else {
        pushPrototypeAndKey(context);
        duk_get_prop(context, -2);
    }
    return 1;
}

duk_ret_t set(DuktapeEngine& engine, duk_context* context)
{
    const Access access(context);
    // Converted before callNative(), because the conversion works on the script stack and may
    // throw.
    const Variant value = engine.getValues().toVariant(kValue);
    engine.callNative([&](Error* error) -> int {
        if (access.collection)
            return access.collection->putByIndex(access.index, value, error);
        if (!access.name)
            return kErrBadType;
        return access.object->putByName(access.name->getText(), value, error, &access.name->getKnownMember());
    });
    // A false result would raise a TypeError in strict code.
    duk_push_true(context);
    return 1;
}

duk_ret_t has(DuktapeEngine& engine, duk_context* context)
{
    // Unlike hasOwnProperty(), this also counts what the prototype has, so `"toString" in object`
    // holds.
    const bool isMember = exists(engine, Access(context));
    pushPrototypeAndKey(context);
    duk_push_boolean(context, isMember || duk_has_prop(context, -2));
    return 1;
}

duk_ret_t deleteProperty(DuktapeEngine& engine, duk_context* context)
{
    const Access access(context);
    bool isGone = false;
    engine.callNative([&](Error*) {
        // Deleting something absent succeeds, as in ordinary scripts. An existing collection entry
        // can't be deleted, and for a named member the object decides. A symbol counts as absent,
        // so the null name is not used.
        isGone =
            !access.exists() || (!access.collection && access.object->deleteProperty(access.name->getText()));
        return kErrOK;
    });
    duk_push_boolean(context, isGone);
    return 1;
}

duk_ret_t ownKeys(DuktapeEngine& engine, duk_context* context)
{
    const Ref<LiveObject> object = Proxies::requireObject(context, kTarget);
    std::vector<String> names;
    engine.callNative([&](Error*) {
        auto* collection = object->as<LiveCollection>();
        const std::size_t length = collection ? collection->getLength() : 0;
        for (std::size_t index = 0; index < length; ++index)
            names.emplace_back(std::to_string(index));
        // A collection's target is an array, whose own length can't be redefined as enumerable. A
        // collection of two entries that enumerates "length" and "name" thus lists "0", "1" and
        // "name".
        for (String& name : object->enumerate()) {
            if (!collection || name != "length")
                names.push_back(std::move(name));
        }
        return kErrOK;
    });

    pushBareArray(context, names, [&](const String& name) {
        pushText(context, name);
        // Duktape drops the names that the target lacks.
        duk_dup_top(context);
        // Only a placeholder: reads go through get(). The definition consumes the copied name and
        // this value, leaving the name itself for the array.
        duk_push_undefined(context);
        duk_def_prop(context, kTarget, kOrdinary);
    });
    return 1;
}

duk_ret_t hasOwnProperty(DuktapeEngine& engine, duk_context* context)
{
    duk_push_this(context);
    // Puts `this` at kTarget and moves the argument to kKey, the layout that Access reads.
    duk_insert(context, kTarget);
    if (Proxies::findObject(duk_get_heapptr(context, kTarget))) {
        duk_push_boolean(context, exists(engine, Access(context)));
        return 1;
    }
    // For other values, the original is called with the same `this` and key.
    duk_push_current_function(context);
    duk_get_prop_string(context, -1, kOriginalKey);
    duk_dup(context, kTarget);
    duk_dup(context, kKey);
    duk_call_method(context, 1);
    return 1;
}

} // namespace

void pushProxyHandler(duk_context* context)
{
    // Variadic, because Duktape hands over a variadic function's arguments as they are instead of cutting off
    // the ones it does not name, and the traps only ever use those by their fixed places.
    duk_push_bare_object(context);
    defineMethod(context, "get", nativeEntry<get>, DUK_VARARGS);
    defineMethod(context, "set", nativeEntry<set>, DUK_VARARGS);
    defineMethod(context, "has", nativeEntry<has>, DUK_VARARGS);
    defineMethod(context, "deleteProperty", nativeEntry<deleteProperty>, DUK_VARARGS);
    defineMethod(context, "ownKeys", nativeEntry<ownKeys>, DUK_VARARGS);
}

void extendHasOwnProperty(duk_context* context)
{
    constexpr const char* kName = "hasOwnProperty";
    duk_get_global_string(context, "Object");
    duk_get_prop_string(context, -1, "prototype");
    duk_push_c_function(context, nativeEntry<hasOwnProperty>, 1);
    duk_get_prop_string(context, -2, kName);
    duk_put_prop_string(context, -2, kOriginalKey);
    // Assigning to the existing property keeps its attributes, so for-in still passes over it.
    duk_put_prop_string(context, -2, kName);
    duk_pop_2(context);
}

} // namespace ZtScript
