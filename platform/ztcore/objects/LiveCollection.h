#pragma once

#include "ztcore/objects/LiveObject.h"

namespace ZtCore {

/// A live object that scripts index like an array. Its `length` has the id kLengthID.
class ZTCORE_API LiveCollection : public LiveObject {
public:
    static constexpr int kLengthID = fourCC("lnth");
    static constexpr int getInterfaceID() { return fourCC(" col"); }

    using LiveObject::LiveObject;

    virtual std::size_t getLength() = 0;
    /// Undefined beyond the end.
    virtual Variant getByIndex(std::size_t index) = 0;
    /// Without an override these answer kErrReadOnly.
    virtual int putLength(std::size_t length);
    virtual int putByIndex(std::size_t index, const Variant& value, Error* error = nullptr);

    void* getAs(int interfaceID) override;
    Member findMember(const String& name, KnownMember* known = nullptr) override;
    String getNameForID(int id) override;
    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;
    /// The entries with commas between them.
    String toString() override;
};

} // namespace ZtCore
