#pragma once

#include "ztcore/values/Array.h"

namespace ZtCore {

/// An object that lives in a script engine; the engine implements this handle. Once the engine has shut down,
/// every operation answers kErrInvalidObject or an empty value.
class ZTCORE_API ScriptObject : public Refcountable {
public:
    enum class Kind { Object, Array, Function, Other };

    virtual Kind getKind() const = 0;
    /// Null once the engine has shut down.
    virtual ZtScript::Engine* getEngine() const = 0;
    virtual bool isSameObject(const ScriptObject& other) const = 0;

    virtual String toString() = 0;
    virtual double toNumber() = 0;
    virtual int get(const String& name, Variant& value) = 0;
    /// See Variant::toArray() and Variant::getObjectProperties().
    virtual int getEntries(Array& entries) = 0;
    virtual int getProperties(HashTable<Variant>& properties) = 0;

    /// Calls a function. What it throws is pushed onto `error`; without one, the engine reports it to its
    /// host.
    virtual int call(const Variant& self, const Array& arguments, Variant& result, Error* error) = 0;
};

} // namespace ZtCore
