#pragma once

#include "ztcore/base/Refcountable.h"
#include "ztcore/values/Geometry.h"
#include "ztcore/values/String.h"

#include <concepts>
#include <cstddef>
#include <new>

namespace ZtScript {
class Engine;
}

namespace ZtCore {

class Array;
class FileSpec;
class LiveObject;
class ScriptObject;
template <class T>
class HashTable;

/// Any value that a script can hold. Copying never allocates.
class ZTCORE_API Variant {
public:
    enum class Type { Undefined, Null, Bool, Number, String, ScriptObject, LiveObject, Point, Rect, Array };

    Variant() {}
    Variant(std::nullptr_t)
        : mType(Type::Null)
    {
    }
    template <std::same_as<bool> Bool>
    Variant(Bool value)
        : mType(Type::Bool)
        , mNumber(value)
    {
    }
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Variant(Number value)
        : mType(Type::Number)
        , mNumber(static_cast<double>(value))
    {
    }
    Variant(String text)
        : mType(Type::String)
        , mText(std::move(text))
    {
    }
    Variant(const char* text)
        : Variant(String(text))
    {
    }
    /// A null pointer gives null.
    Variant(LiveObject* object);
    Variant(ScriptObject* object);
    template <class Object>
    Variant(const Ref<Object>& object)
        : Variant(object.get())
    {
    }
    Variant(const Point& point);
    Variant(const Rect& rect);
    Variant(Array array);

    Variant(const Variant& other);
    Variant(Variant&& other) noexcept { take(other); }
    /// The old value goes last, because it may own the new one, or call back as it is destroyed.
    Variant& operator=(Variant other) noexcept;
    ~Variant();

    Type getType() const { return mType; }
    bool isUndefined() const { return mType == Type::Undefined; }
    bool isDefined() const { return !isUndefined(); }
    bool isNull() const { return mType == Type::Null; }
    bool isBool() const { return mType == Type::Bool; }
    bool isNumber() const { return mType == Type::Number; }
    bool isString() const { return mType == Type::String; }
    /// A live object or a script object.
    bool isObject() const { return mType == Type::LiveObject || mType == Type::ScriptObject; }
    /// An array of the core or of a script.
    bool isArray() const;
    bool isFunction() const;
    /// A number without a fraction that fits an int, or an unsigned int.
    bool isInteger() const;
    bool isUInteger() const;

    /// kErrOK when the value is of that type, else kErrBadType.
    int validate(Type type) const;
    /// As above for a number, then kErrOutOfRange unless it lies within the limits.
    int validate(double minimum, double maximum) const;
    /// The value as a boolean, a number or a string; for any other type, as it is.
    Variant convert(Type type) const;

    /// The conversions follow ECMAScript, and an object converts through its own `valueOf` or `toString`,
    /// which may run script code. Integers are truncated as truncateTo() does.
    bool getBool() const;
    double getDouble() const { return mType == Type::Number ? mNumber : convertToDouble(); }
    int getInteger() const;
    unsigned getUInteger() const;
    String toString() const;

    /// Each gives null when the value is something else.
    LiveObject* getLiveObject() const;
    ScriptObject* getScriptObject() const;
    const Point* getPoint() const;
    const Rect* getRect() const;
    /// Only the core's own kind of array; see toArray().
    const Array* getArray() const;
    /// The location of a `File` object.
    const FileSpec* getFileSpec() const;
    /// The engine that owns a script object.
    ZtScript::Engine* getOrvaneEngine() const;

    /// The live object's interface `T`, or null; see LiveObject::as().
    template <class T>
    T* as() const
    {
        return static_cast<T*>(getInterface(T::getInterfaceID()));
    }

    /// Copies the entries of an array of either kind, one level deep. kErrBadType for any other value,
    /// kErrOutOfRange for more than Array::kMaximumLength entries.
    int toArray(Array& entries) const;
    /// Adds the enumerable properties of an object of either kind to `properties`, one level deep.
    int getObjectProperties(HashTable<Variant>& properties) const;
    /// Puts each of `properties` on a live object.
    int setObjectProperties(const HashTable<Variant>& properties) const;

    /// Values of different types differ. Live objects compare by their operator==, script objects by
    /// identity, arrays entry by entry.
    bool operator==(const Variant& other) const;

private:
    friend class ReferenceVisitor;

    /// Null when there is no target.
    Variant(Type type, Refcountable* target);

    bool hasTarget() const { return mType > Type::String; }
    Refcountable* getTarget(Type type) const { return mType == type ? mTarget : nullptr; }
    void* getInterface(int interfaceID) const;
    /// getDouble() of any value but a number.
    double convertToDouble() const;
    /// Moves the value of `other` into this undefined variant, and leaves `other` undefined.
    void take(Variant& other) noexcept;

    // Values are copied on every path through the library, and std::variant is too slow at it.
    Type mType = Type::Undefined;
    union {
        /// A boolean too.
        double mNumber = 0;
        String mText;
        /// One counted reference: to an object, or to the box around a point, a rectangle or an array.
        Refcountable* mTarget;
    };
};

inline Variant::Variant(const Variant& other)
    : mType(other.mType)
{
    if (hasTarget())
        (mTarget = other.mTarget)->addRef();
    else if (isString())
        new (&mText) String(other.mText);
    else
        mNumber = other.mNumber;
}

inline Variant& Variant::operator=(Variant other) noexcept
{
    const Variant old = std::move(*this);
    take(other);
    return *this;
}

inline Variant::~Variant()
{
    if (hasTarget())
        mTarget->release();
    else if (isString())
        mText.~String();
}

inline void Variant::take(Variant& other) noexcept
{
    mType = other.mType;
    if (hasTarget())
        mTarget = other.mTarget;
    else if (isString())
        new (&mText) String(std::move(other.mText));
    else
        mNumber = other.mNumber;
    other.mType = Type::Undefined;
    other.mNumber = 0;
}

} // namespace ZtCore
