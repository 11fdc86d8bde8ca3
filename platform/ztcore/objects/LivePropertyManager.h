#pragma once

#include "ztcore/base/Heap.h"
#include "ztcore/values/String.h"

#include <boost/noncopyable.hpp>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <unordered_map>

namespace ZtCore {

/// What a row of a property table is.
enum PropertyFlags : unsigned {
    kReadOnly = 0x01,
    kReadWrite = 0x02,
    kMethod = 0x04,
    /// Added to a row that takes a name away from the components attached earlier.
    kRevoked = 0x10,
    /// Added to a row that for-in passes over.
    kUnlisted = 0x20,
    /// Added to a second name for an id; for-in passes over it.
    kAlias = 0x80,
};

/// A row of a property table.
struct LivePropertyInfo {
    /// Empty for a row that is reached by its id only.
    const char* name;
    int id;
    unsigned flags;
    /// Describes the value or the signature to a reader; nothing interprets it.
    const char* type = nullptr;
};

using PropertyTable = std::initializer_list<LivePropertyInfo>;

/// Answers questions about names and ids from a property table.
class ZTCORE_API LivePropertyManager : public Heap, private boost::noncopyable {
public:
    struct Property {
        String name;
        int id;
        unsigned flags;
    };

    explicit LivePropertyManager(PropertyTable table);

    /// Adds a row. A component must have all its rows before it is attached.
    void registerProperty(const LivePropertyInfo& row);

    const std::deque<Property>& getProperties() const { return mProperties; }
    /// Tells the table apart from any other for as long as the process runs. A row added later never changes
    /// what a name found before stands for.
    std::uint64_t getSerial() const { return mSerial; }
    const Property* find(const String& name) const;
    /// Prefers the id's own row to an alias.
    const Property* find(int id) const;

private:
    std::deque<Property> mProperties;
    std::unordered_map<String, const Property*> mByName;
    std::uint64_t mSerial;
};

} // namespace ZtCore
