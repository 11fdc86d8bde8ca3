/*
 * Carries the script access that the small geometry classes share. On construction,
 * toArrayOrObject() first brings a value into a core form, and readEntries() or readEdges() then
 * takes the integers from it. Afterwards, access by index works on the entries directly, while
 * access by name goes through readMember() and writeMember(), which a subclass may override. Both
 * kinds of write end by storing the object back.
 */
#include "objectmodel/values/GeometryValue.h"

#include "objectmodel/support/Validators.h"
#include "ztcore/values/Numbers.h"

namespace Quorvel {

namespace {

Variant parseValueLiteral(const String& text)
{
    // A text that does not begin with a brace is tried as an array first. When that fails it is
    // still parsed as an object, and only the second failure is thrown.
    if (Array entries; text.trimmed()[0] != u'{' && entries.parse(text) == kQvOK)
        return entries;
    const auto object = makeRef<LiveObject>();
    throwIfFailed(object->parse(text), text);
    return object;
}

Variant readNamed(LiveObject& object, const char* name)
{
    Variant member;
    if (object.getByName(name, member) != kQvOK)
        throw RuntimeError(kQvError_BadArgument, String::print("the object has no '%s'", name));
    return member;
}

} // namespace

GeometryValue::GeometryValue(
    const String& className, int interfaceID, std::size_t length, const Entries& entries)
    : LiveCollection(className)
    , mEntries(entries)
    , mInterfaceID(interfaceID)
    , mLength(length)
{
}

int GeometryValue::round(double number)
{
    constexpr double kHalf = 0.5;
    return ZtCore::truncateTo(number + kHalf);
}

Variant GeometryValue::toArrayOrObject(const Variant& value)
{
    if (value.isString())
        return parseValueLiteral(value.toString());
    // Numbers and the core's own points and rectangles are no script objects. They pass unchanged,
    // for the subclass to accept or refuse.
    if (!value.getScriptObject())
        return value;
    // Arrays are tried before objects, so that their entries are read by index and not by name.
    if (auto entries = newArrayFromVariant(value))
        return std::move(*entries);
    if (const auto object = toLiveObject(value))
        return object;
    throw RuntimeError(kQvError_BadArgument, "expected a short array or a plain object");
}

bool GeometryValue::isIndexed(const Variant& source, std::size_t length)
{
    auto* collection = source.as<LiveCollection>();
    return source.getArray() || (collection && collection->getLength() >= length);
}

GeometryValue::Entries GeometryValue::readEntries(const Variant& source, Names names)
{
    const Array* array = source.getArray();
    LiveObject* object = source.getLiveObject();
    if (!array && !object)
        throw RuntimeError(kQvError_BadType, source);
    // Only a shortage is refused: of five entries given for four names, the fifth is ignored.
    if (array && array->length() < names.size())
        throw RuntimeError(kQvError_BadArgument, String::print("expected %d numbers", names.size()));

    // A live collection with too few entries is not refused like a short array, but read by its
    // members' names.
    auto* collection = isIndexed(source, names.size()) ? source.as<LiveCollection>() : nullptr;
    // Entries beyond the names stay zero, so that two values of two numbers can be compared as
    // whole arrays.
    Entries entries{};
    for (std::size_t index = 0; const char* name : names) {
        const Variant entry = array ? (*array)[index]
            : collection            ? collection->getByIndex(index)
                                    : readNamed(*object, name);
        entries[index++] = entry.getInteger();
    }
    return entries;
}

GeometryValue::Entries GeometryValue::readEdges(const Variant& source)
{
    using ZtCore::truncateTo;
    if (const Rect* rect = source.getRect())
        return {
            // A Rect from a script is truncated here, whereas the constructors that take a Rect
            // use round(): 2.7 gives 2 here and 3 there.
            truncateTo(rect->left), truncateTo(rect->top), truncateTo(rect->right), truncateTo(rect->bottom)};
    return readEntries(source, {"left", "top", "right", "bottom"});
}

Rect GeometryValue::getEdges() const
{
    const auto [left, top, right, bottom] = mEntries;
    return {double(left), double(top), double(right), double(bottom)};
}

Variant GeometryValue::getByIndex(std::size_t index)
{
    // The limit is the length of this kind of value, not of the array, which has four entries even
    // for a Point.
    return index < mLength ? mEntries[index] : Variant();
}

int GeometryValue::putByIndex(std::size_t index, const Variant& value, Error* error)
{
    return guarded(error, [&] {
        if (index >= mLength)
            throw RuntimeError(kQvError_OutOfRange, index);
        // This sets the raw entry without writeMember(), so a Bounds does not adjust the opposite
        // edge. The store back comes after it, to carry the new number.
        mEntries[index] = value.getInteger();
        return invokeAutostore(error);
    });
}

void* GeometryValue::getAs(int interfaceID)
{
    // The cast to void* yields the address of the complete object, whichever base `this` points
    // to.
    return interfaceID == mInterfaceID ? dynamic_cast<void*>(this) : LiveCollection::getAs(interfaceID);
}

bool GeometryValue::hasMember(int id) const
{
    return getPropertyManager()->find(id) != nullptr;
}

int GeometryValue::get(int id, Variant& value, Error* error)
{
    if (!hasMember(id))
        return LiveCollection::get(id, value, error);
    value = readMember(id);
    return kQvOK;
}

int GeometryValue::put(int id, const Variant& value, Error* error)
{
    // The length is fixed by the class, so writing it is refused before any other lookup.
    if (id == kLengthID)
        return setError(kQvError_ReadOnly, id, error);
    if (!hasMember(id))
        return LiveCollection::put(id, value, error);
    writeMember(id, value.getInteger());
    return invokeAutostore(error);
}

bool GeometryValue::operator==(const LiveObject& other) const
{
    const auto* value = dynamic_cast<const GeometryValue*>(&other);
    // The cast comes first, because only another GeometryValue has entries to compare.
    return value && isSameKind(other) && mEntries == value->mEntries;
}

} // namespace Quorvel
