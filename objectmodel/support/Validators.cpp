#include "objectmodel/support/Validators.h"

#include "ztcore/objects/ScriptObject.h"
#include "ztcore/values/HashTable.h"
#include "ztcore/values/Numbers.h"

#include <cmath>
#include <utility>

namespace Quorvel {

namespace {

void requireInRange(bool isInRange, const Variant& value)
{
    if (!isInRange)
        throw RuntimeError(kQvError_OutOfRange, value);
}

void requireWhole(const Variant& value, bool fits)
{
    throwIfFailed(value.validate(Variant::Type::Number));
    if (std::isinf(value.getDouble()))
        throw RuntimeError(kQvError_BadArgument, value);
    requireInRange(fits, value);
}

} // namespace

void validateType(const Variant& value, Variant::Type type)
{
    throwIfFailed(value.validate(type), value);
}

double toFiniteNumber(const Variant& value)
{
    const double number = value.getDouble();
    if (!std::isfinite(number))
        throw RuntimeError(kQvError_BadArgument, value);
    return number;
}

double toAnyNumber(const Variant& value)
{
    const double number = value.getDouble();
    if (std::isnan(number))
        throw RuntimeError(kQvError_BadArgument, value);
    return number;
}

double toNumber(const Variant& value, bool nonNegative)
{
    validateType(value, Variant::Type::Number);
    const double number = toFiniteNumber(value);
    requireInRange(!nonNegative || number >= 0, value);
    return number;
}

double toNumberInRange(const Variant& value, double minimum, double maximum)
{
    const double number = toNumber(value);
    throwIfFailed(value.validate(minimum, maximum), value);
    return number;
}

int toInteger(const Variant& value)
{
    requireWhole(value, value.isInteger());
    return value.getInteger();
}

int toIntegerInRange(const Variant& value, int minimum, int maximum)
{
    const int number = toInteger(value);
    throwIfFailed(value.validate(minimum, maximum), value);
    return number;
}

unsigned toUnsignedInteger(const Variant& value)
{
    requireWhole(value, value.isUInteger());
    return value.getUInteger();
}

std::optional<std::size_t> toIndex(const Variant& value, std::size_t count)
{
    const double number = value.getDouble();
    if (std::isnan(number))
        return std::nullopt;
    const int index = ZtCore::truncateTo<int>(number);
    if (index < 0 || !std::cmp_less(index, count))
        return std::nullopt;
    return static_cast<std::size_t>(index);
}

const Variant& getRequiredArgument(const Array& arguments, std::size_t index)
{
    if (arguments[index].isUndefined())
        throw RuntimeError(kQvError_MissingArgument);
    return arguments[index];
}

std::optional<Array> newArrayFromVariant(const Variant& value)
{
    Array entries;
    if (value.toArray(entries) != kQvOK)
        return std::nullopt;
    return entries;
}

Ref<LiveObject> toLiveObject(const Variant& value)
{
    const ZtCore::ScriptObject* source = value.getScriptObject();
    if (!source || source->getKind() != ZtCore::ScriptObject::Kind::Object)
        return value.getLiveObject();

    ZtCore::HashTable<Variant> properties;
    auto copy = makeRef<LiveObject>("Object");
    if (value.getObjectProperties(properties) != kQvOK
        || Variant(copy).setObjectProperties(properties) != kQvOK)
        return nullptr;
    return copy;
}

} // namespace Quorvel
