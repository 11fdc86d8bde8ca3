#pragma once

#include "quorvel/Types.h"
#include "ztcore/objects/LiveCollection.h"

#include <array>
#include <initializer_list>

namespace Quorvel {

/// Base of Bounds, Dimension, Margins and Point: two or four integers that scripts reach by name or by index.
/// Writing one stores the object back into the property that it was read from. In the table of a subclass,
/// the id of an entry's name is the entry's index.
class QUORVEL_API GeometryValue : public ZtCore::LiveCollection {
public:
    static constexpr std::size_t kMaximumLength = 4;
    using Entries = std::array<int, kMaximumLength>;
    using Names = std::initializer_list<const char*>;

    /// Adds a half and truncates toward zero: 2.5 gives 3, but -2.7 gives -2.
    static int round(double number);

    std::size_t getLength() override { return mLength; }
    Variant getByIndex(std::size_t index) override;
    int putByIndex(std::size_t index, const Variant& value, Error* error = nullptr) override;

    void* getAs(int interfaceID) override;
    int get(int id, Variant& value, Error* error = nullptr) override;
    int put(int id, const Variant& value, Error* error = nullptr) override;
    /// Equal numbers are not enough: the object ids must be the same too.
    bool operator==(const LiveObject& other) const override;

protected:
    GeometryValue(const String& className, int interfaceID, std::size_t length, const Entries& entries);

    /// A literal in a string, an array or a plain object as the core's array or a live object; any other
    /// value as it is. Throws for a malformed literal or an object of another kind.
    static Variant toArrayOrObject(const Variant& value);
    /// Takes what toArrayOrObject() gives: the first entries of an array or a collection, else the members of
    /// these names. Throws kQvError_BadArgument when one is missing, and kQvError_BadType for other values.
    static Entries readEntries(const Variant& source, Names names);
    /// Whether readEntries() would read `source` by index, given that many names.
    static bool isIndexed(const Variant& source, std::size_t length);
    /// The same as readEntries() for the four edges, which a Rect has too.
    static Entries readEdges(const Variant& source);

    virtual Variant readMember(int id) const { return mEntries[id]; }
    virtual void writeMember(int id, int number) { mEntries[id] = number; }
    Rect getEdges() const;

    Entries mEntries;

private:
    bool hasMember(int id) const;

    int mInterfaceID;
    unsigned char mLength;
};

} // namespace Quorvel
