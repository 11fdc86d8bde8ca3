/*
 * Keeps the entries by value behind the collection interface. Reads go straight to the array,
 * while both kinds of write are followed by the autostore.
 */
#pragma once

#include "ztcore/objects/LiveCollection.h"

namespace ZtCore {

/// A collection that stores its entries. Writing one invokes the autostore.
class ZTCORE_API LiveArray : public LiveCollection {
public:
    explicit LiveArray(String className = {}, Array entries = {});

    const Array& getEntries() const { return mEntries; }

    std::size_t getLength() override { return mEntries.length(); }
    Variant getByIndex(std::size_t index) override { return mEntries[index]; }
    int putLength(std::size_t length) override;
    int putByIndex(std::size_t index, const Variant& value, Error* error = nullptr) override;

    void visitReferences(ReferenceVisitor& visitor) override;
    void clearReferences() override;

private:
    // Entries may refer back to this array, so both reference methods cover them as well as the
    // base's properties.
    Array mEntries;
};

} // namespace ZtCore
