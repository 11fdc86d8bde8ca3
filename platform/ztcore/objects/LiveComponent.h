#pragma once

#include "ztcore/objects/LiveBase.h"
#include "ztcore/values/Array.h"

#include <vector>

namespace ZtCore {

/// A set of properties and methods that can be attached to live objects. It is handed the object with every
/// call, so one component can serve many.
class ZTCORE_API LiveComponent : public LiveBase {
public:
    /// Without an override these answer kErrUndefined, kErrUndefined and kErrNoSuchMethod.
    virtual int get(LiveObject& object, int id, Variant& value, Error* error);
    virtual int put(LiveObject& object, int id, const Variant& value, Error* error);
    virtual int call(LiveObject& object, int id, const Array& arguments, Variant& result, Error* error);

    /// The component's interface of that id, or null: a cast that costs a call, where a dynamic_cast down a
    /// deep hierarchy of components costs hundreds of instructions.
    virtual void* getAs(int /*interfaceID*/) { return nullptr; }
    /// The same for a class that has a static getInterfaceID(); getAs() must answer it with a `T*`.
    template <class T>
    T* as()
    {
        return static_cast<T*>(getAs(T::getInterfaceID()));
    }

    /// A generic component also has properties that differ from object to object. Their names come before
    /// those of every table, and their ids are LiveObject::kFirstGenericID and the next ones. An object has
    /// at most one.
    virtual bool isGeneric() const { return false; }
    virtual Member findGenericMember(LiveObject&, const String& /*name*/) { return {}; }
    virtual std::vector<String> getGenericNames(LiveObject&) { return {}; }
};

} // namespace ZtCore
