/*
 * Implements a tagged value that keeps a number or text in place and reaches objects, points,
 * rectangles and arrays through one counted pointer. Tests, conversions and comparisons branch on
 * the tag, and the typed getters give null when it does not match, so other methods can test a
 * pointer instead. Converting an object may run script code, so those paths take a reference of
 * their own before they call out.
 */
#include "ztcore/values/Variant.h"

#include "ztcore/base/RecursionGuard.h"
#include "ztcore/objects/ScriptObject.h"
#include "ztcore/system/FileObject.h"
#include "ztcore/values/HashTable.h"
#include "ztcore/values/NumberText.h"
#include "ztcore/values/Numbers.h"

#include <cmath>
#include <limits>

namespace ZtCore {

namespace {

/// Lets copies of a variant share a value that is too large to lie in it.
template <class T>
struct Box : Refcountable {
    explicit Box(T boxed)
        : value(std::move(boxed))
    {
    }

    T value;
};

// An array, unlike a point or a rectangle, can hold variants that refer to further counted
// objects, so its box shows each entry to the visitor.
struct ArrayBox final : Box<Array> {
    using Box::Box;

    void visitReferences(ReferenceVisitor& visitor) override
    {
        for (const Variant& entry : value)
            visitor.holds(entry);
    }

    void clearReferences() override { value.setLength(0); }
};

template <class T>
const T* unbox(const Refcountable* box)
{
    // The cast is unchecked: it relies on the caller having matched the tag that the box was
    // stored under. An ArrayBox passes as a Box<Array>, its base.
    return box ? &static_cast<const Box<T>*>(box)->value : nullptr;
}

template <class T>
bool areEqual(const T& one, const T& other)
{
    const RecursionGuard guard(&one, &other);
    // Identity is tested first, so a value equals itself even where the guard refuses entry. Two
    // distinct values that the guard refuses count as different.
    return &one == &other || (guard.mayEnter() && one.operator==(other));
}

double toNumber(const Ref<LiveObject>& object)
{
    const Variant primitive = object->valueOf();
    // An object that gives back another object falls through to its text. If valueOf() gives the
    // text "12", getDouble() still turns that into 12.
    return primitive.isObject() ? textToNumber(object->toString()) : primitive.getDouble();
}

bool isOfKind(const ScriptObject* object, ScriptObject::Kind kind)
{
    return object && object->getKind() == kind;
}

} // namespace

void ReferenceVisitor::holds(const Variant& value)
{
    if (value.isObject() || value.getArray())
        holds(*value.mTarget);
}

Variant::Variant(Type type, Refcountable* target)
    : mType(target ? type : Type::Null)
{
    if (target)
        (mTarget = target)->addRef();
}

Variant::Variant(LiveObject* object)
    : Variant(Type::LiveObject, object)
{
}

Variant::Variant(ScriptObject* object)
    : Variant(Type::ScriptObject, object)
{
}

Variant::Variant(const Point& point)
    : Variant(Type::Point, makeRef<Box<Point>>(point).get())
{
}

Variant::Variant(const Rect& rect)
    : Variant(Type::Rect, makeRef<Box<Rect>>(rect).get())
{
}

Variant::Variant(Array array)
    : Variant(Type::Array, makeRef<ArrayBox>(std::move(array)).get())
{
}

bool Variant::isArray() const
{
    return getArray() || isOfKind(getScriptObject(), ScriptObject::Kind::Array);
}

bool Variant::isFunction() const
{
    return isOfKind(getScriptObject(), ScriptObject::Kind::Function);
}

bool Variant::isInteger() const
{
    // 2.5 truncates to 2 and so differs, and NaN equals nothing. The type test comes first, so no
    // conversion runs for other values.
    return isNumber() && getInteger() == getDouble();
}

bool Variant::isUInteger() const
{
    return isNumber() && getUInteger() == getDouble();
}

int Variant::validate(Type type) const
{
    return getType() == type ? kErrOK : kErrBadType;
}

int Variant::validate(double minimum, double maximum) const
{
    if (!isNumber())
        return kErrBadType;
    // Both limits are included. NaN fails both comparisons and gives kErrOutOfRange.
    return getDouble() >= minimum && getDouble() <= maximum ? kErrOK : kErrOutOfRange;
}

Variant Variant::convert(Type type) const
{
    switch (type) {
    case Type::Bool:
        return getBool();
    case Type::Number:
        return getDouble();
    case Type::String:
        return toString();
    default:
        return *this;
    }
}

bool Variant::getBool() const
{
    switch (getType()) {
    case Type::Undefined:
    case Type::Null:
        return false;
    case Type::Bool:
    case Type::Number:
        return mNumber != 0 && !std::isnan(mNumber);
    case Type::String:
        return !mText.isEmpty();
    default:
        // Objects, points, rectangles and arrays are true whatever they hold, even an empty array.
        return true;
    }
}

double Variant::convertToDouble() const
{
    switch (getType()) {
    case Type::Number:
        return mNumber;
    case Type::Undefined:
        return std::numeric_limits<double>::quiet_NaN();
    case Type::Null:
    case Type::Bool:
        // Null is false here and so becomes 0, while undefined above becomes NaN.
        return getBool();
    case Type::ScriptObject:
        return Ref<ScriptObject>(getScriptObject())->toNumber();
    case Type::LiveObject:
        return toNumber(getLiveObject());
    default:
        // Strings, points, rectangles and arrays become numbers by way of their text.
        return textToNumber(toString());
    }
}

int Variant::getInteger() const
{
    return truncateTo<int>(getDouble());
}

unsigned Variant::getUInteger() const
{
    return truncateTo<unsigned>(getDouble());
}

String Variant::toString() const
{
    // Script code may replace this very variant, so what it refers to is held for the length of the
    // conversion.
    switch (getType()) {
    case Type::Undefined:
        return "undefined";
    case Type::Null:
        return "null";
    case Type::Bool:
        return getBool() ? "true" : "false";
    case Type::Number:
        return numberToText(getDouble());
    case Type::String:
        return mText;
    case Type::ScriptObject:
        return Ref<ScriptObject>(getScriptObject())->toString();
    case Type::LiveObject:
        return Ref<LiveObject>(getLiveObject())->toString();
    case Type::Point:
        return Array{getPoint()->x, getPoint()->y}.toString();
    case Type::Rect:
        return Array{getRect()->left, getRect()->top, getRect()->right, getRect()->bottom}.toString();
    case Type::Array:
        // Copying the variant adds a reference to the shared box and copies no entries; the copy
        // lives until the text is complete.
        return Variant(*this).getArray()->toString();
    }
    return {};
}

LiveObject* Variant::getLiveObject() const
{
    return static_cast<LiveObject*>(getTarget(Type::LiveObject));
}

ScriptObject* Variant::getScriptObject() const
{
    return static_cast<ScriptObject*>(getTarget(Type::ScriptObject));
}

// The pointer leads into the shared box, so it lasts only while some variant holds that box. The
// same goes for getRect() and getArray().
const Point* Variant::getPoint() const
{
    return unbox<Point>(getTarget(Type::Point));
}

const Rect* Variant::getRect() const
{
    return unbox<Rect>(getTarget(Type::Rect));
}

const Array* Variant::getArray() const
{
    return unbox<Array>(getTarget(Type::Array));
}

const FileSpec* Variant::getFileSpec() const
{
    const FileObject* file = as<FileObject>();
    return file ? &file->getFileSpec() : nullptr;
}

ZtScript::Engine* Variant::getOrvaneEngine() const
{
    const ScriptObject* object = getScriptObject();
    return object ? object->getEngine() : nullptr;
}

void* Variant::getInterface(int interfaceID) const
{
    LiveObject* object = getLiveObject();
    return object ? object->getAs(interfaceID) : nullptr;
}

int Variant::toArray(Array& entries) const
{
    if (const Array* array = getArray()) {
        // The copy is complete before `entries` is assigned, which matters if `entries` itself
        // holds the variant being read.
        entries = Array(*array);
        return kErrOK;
    }
    // The core's arrays have returned above, so isArray() is true here only for a script's array.
    return isArray() ? Ref<ScriptObject>(getScriptObject())->getEntries(entries) : kErrBadType;
}

int Variant::getObjectProperties(HashTable<Variant>& properties) const
{
    if (const Ref<ScriptObject> object = getScriptObject())
        return object->getProperties(properties);
    const Ref<LiveObject> object = getLiveObject();
    if (!object)
        return kErrNotAnObject;
    // Tested before the loop, so an invalid object leaves `properties` untouched.
    if (!object->isValid())
        return kErrInvalidObject;
    for (const String& name : object->enumerate())
        properties.set(name, object->read(name));
    return kErrOK;
}

int Variant::setObjectProperties(const HashTable<Variant>& properties) const
{
    // Script objects are refused with kErrNotAnObject, unlike in getObjectProperties().
    const Ref<LiveObject> object = getLiveObject();
    if (!object)
        return kErrNotAnObject;
    for (const auto& [name, value] : properties) {
        if (const int code = object->putByName(name, value))
            return code;
    }
    return kErrOK;
}

bool Variant::operator==(const Variant& other) const
{
    // Nothing is converted: the number 1 differs from the text "1" and from true. Once the tags
    // match, the getters below give no null for either side.
    if (getType() != other.getType())
        return false;
    switch (getType()) {
    case Type::Undefined:
    case Type::Null:
        return true;
    case Type::Bool:
    case Type::Number:
        // A boolean is held as 0 or 1.
        return mNumber == other.mNumber;
    case Type::String:
        return mText == other.mText;
    case Type::ScriptObject:
        return getScriptObject()->isSameObject(*other.getScriptObject());
    case Type::LiveObject:
        return areEqual(*getLiveObject(), *other.getLiveObject());
    case Type::Point:
        return *getPoint() == *other.getPoint();
    case Type::Rect:
        return *getRect() == *other.getRect();
    case Type::Array:
        return areEqual(*getArray(), *other.getArray());
    }
    return false;
}

} // namespace ZtCore
