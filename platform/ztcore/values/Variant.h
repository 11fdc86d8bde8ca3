#pragma once

#include "ztcore/base/Refcountable.h"
#include "ztcore/values/Geometry.h"
#include "ztcore/values/String.h"

#include <concepts>
#include <cstddef>
#include <variant>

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

    Variant() = default;
    Variant(std::nullptr_t)
        : mValue(nullptr)
    {
    }
    template <std::same_as<bool> Bool>
    Variant(Bool value)
        : mValue(value)
    {
    }
    template <class Number>
    requires(std::is_arithmetic_v<Number> && !std::same_as<Number, bool>) Variant(Number value)
        : mValue(static_cast<double>(value))
    {
    }
    Variant(String text)
        : mValue(std::move(text))
    {
    }
    Variant(const char* text)
        : mValue(String(text))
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

    Variant(const Variant&) = default;
    Variant(Variant&&) noexcept = default;
    /// The old value goes last, because it may own the new one, or call back as it is destroyed.
    Variant& operator=(Variant other) noexcept
    {
        [[maybe_unused]] const auto old = std::exchange(mValue, std::move(other.mValue));
        return *this;
    }

    Type getType() const;
    bool isUndefined() const { return std::holds_alternative<std::monostate>(mValue); }
    bool isDefined() const { return !isUndefined(); }
    bool isNull() const { return std::holds_alternative<std::nullptr_t>(mValue); }
    bool isBool() const { return std::holds_alternative<bool>(mValue); }
    bool isNumber() const { return std::holds_alternative<double>(mValue); }
    bool isString() const { return std::holds_alternative<String>(mValue); }
    /// A live object or a script object.
    bool isObject() const { return getLiveObject() || getScriptObject(); }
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
    double getDouble() const;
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

    /// Keeps a reference to a type that is incomplete here, or to the box around a point, rectangle or array.
    template <Type>
    struct Held {
        Ref<Refcountable> target;
    };

    template <Type>
    Refcountable* getHeld() const;
    void* getInterface(int interfaceID) const;

    /// The alternatives stand in the order of Type.
    std::variant<std::monostate, std::nullptr_t, bool, double, String, Held<Type::ScriptObject>,
        Held<Type::LiveObject>, Held<Type::Point>, Held<Type::Rect>, Held<Type::Array>>
        mValue;
};

inline Variant::Type Variant::getType() const
{
    return static_cast<Type>(mValue.index());
}

} // namespace ZtCore
