/*
 * Reaches the members of a live object by name. getByName(), putByName() and callByName() check
 * isValid(), turn the name into a Member with findMember() and pass its id to get(), put() or
 * call(). read() is built on the same look-up but hides errors, and invoke() uses it to run a
 * function that a property holds. toString() and valueOf() first try the method of that name
 * through callByName(), then fall back to an answer of their own.
 */
#include "ztcore/objects/LiveObject.h"

#include "ztcore/base/RecursionGuard.h"
#include "ztcore/objects/ScriptObject.h"

namespace ZtCore {

namespace {

int fail(int code, const String& name, Error* error)
{
    if (error)
        error->push(code, name);
    return code;
}

} // namespace

std::optional<int> LiveObject::getIDForName(const String& name)
{
    const Member member = findMember(name);
    return member ? std::optional(member.id) : std::nullopt;
}

int LiveObject::getByName(const String& name, Variant& value, Error* error)
{
    if (!isValid())
        return fail(kErrInvalidObject, name, error);
    const Member member = findMember(name);
    return member ? get(member.id, value, error) : fail(kErrUndefined, name, error);
}

int LiveObject::putByName(const String& name, const Variant& value, Error* error, KnownMember* known)
{
    if (!isValid())
        return fail(kErrInvalidObject, name, error);
    const Member member = findMember(name, known);
    if (member.kind == Member::Kind::Method)
        return fail(kErrReadOnly, name, error);
    // An unknown name is no error here, unlike in getByName(): createIDForName() supplies an id
    // for it first.
    if (!member.isReadOnly)
        return put(member ? member.id : createIDForName(name), value, error);

    // The read-only member still gets its put(), without the error object. The code put() returns
    // goes back to the caller, while the error receives kErrReadOnly with the name.
    const int code = put(member.id, value);
    if (code != kErrOK)
        fail(kErrReadOnly, name, error);
    return code;
}

int LiveObject::callByName(const String& name, const Array& arguments, Variant& result, Error* error)
{
    if (!isValid())
        return fail(kErrInvalidObject, name, error);
    const Member member = findMember(name);
    return member ? call(member.id, arguments, result, error) : fail(kErrNoSuchMethod, name, error);
}

Variant LiveObject::read(int id)
{
    Variant value;
    return get(id, value) == kErrOK ? value : Variant();
}

Variant LiveObject::read(const String& name)
{
    const Member member = isValid() ? findMember(name) : Member();
    // A member of kind Method gives an empty Variant, so canInvoke() and invoke() work on
    // functions held in properties and not on methods of the table.
    return member.kind == Member::Kind::Property ? read(member.id) : Variant();
}

bool LiveObject::canInvoke(const String& name)
{
    return read(name).isFunction();
}

int LiveObject::invoke(const String& name, const Array& arguments, Variant& result, Error* error)
{
    const Variant function = read(name);
    // This case is told by the code alone; nothing is pushed onto the error.
    if (!function.isFunction())
        return kErrNoSuchMethod;
    // With a null error the engine reports the exception to its host, and the caller gets
    // kErrScriptException whatever code the engine returned.
    if (function.getScriptObject()->call(this, arguments, result, nullptr) != kErrOK)
        return fail(kErrScriptException, name, error);
    return kErrOK;
}

std::optional<Variant> LiveObject::callConversion(const char* name)
{
    // The called method may drop the last other reference to this object. Being declared before
    // the guard, this one also outlasts the guard's destructor.
    const Ref<LiveObject> self = this;
    const RecursionGuard guard(this, name);
    Variant result;
    if (guard.mayEnter() && callByName(name, {}, result) == kErrOK)
        return result;
    return std::nullopt;
}

String LiveObject::toString()
{
    // A result that is an object is passed over, so a class named "File" then gives "[object
    // File]".
    if (const auto text = callConversion("toString"); text && !text->isObject())
        return text->toString();
    const String className = getClassName();
    return String::print("[object %s]", className.isEmpty() ? "Object" : className);
}

Variant LiveObject::valueOf()
{
    return callConversion("valueOf").value_or(this);
}

} // namespace ZtCore
