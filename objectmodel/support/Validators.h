#pragma once

#include "quorvel/RuntimeError.h"

#include <optional>

namespace Quorvel {

// These check a script's value and throw RuntimeError: kQvError_BadType for a value of another type,
// kQvError_BadArgument for a number that is not finite, kQvError_OutOfRange for one that is not allowed.

void validateType(const Variant& value, Variant::Type type);
/// Converts a value of any type.
double toFiniteNumber(const Variant& value);
/// Converts a value of any type, and refuses only what is no number at all (NaN): an infinity is a number.
double toAnyNumber(const Variant& value);
double toNumber(const Variant& value, bool nonNegative = false);
double toNumberInRange(const Variant& value, double minimum, double maximum);
int toInteger(const Variant& value);
int toIntegerInRange(const Variant& value, int minimum, int maximum);
unsigned toUnsignedInteger(const Variant& value);

/// The live object's interface `T`, which lives as long as the value does.
template <class T>
T& toObject(const Variant& value)
{
    T* object = value.as<T>();
    if (!object)
        throw RuntimeError(kQvError_BadType, value);
    return *object;
}

/// The entry among `count` that a value names by its number; nothing for a number outside them, and for a
/// value that is no number, such as undefined or a text of letters.
std::optional<std::size_t> toIndex(const Variant& value, std::size_t count);

/// Throws kQvError_MissingArgument for an undefined one.
const Variant& getRequiredArgument(const Array& arguments, std::size_t index);

/// The entries of an array of either kind; nothing for any other value, or for an array that is too long.
std::optional<Array> newArrayFromVariant(const Variant& value);
/// A live object itself, or a copy of a script's plain object; null for any other value.
Ref<LiveObject> toLiveObject(const Variant& value);

} // namespace Quorvel
