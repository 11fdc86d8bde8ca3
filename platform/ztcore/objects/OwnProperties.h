#pragma once

#include "ztcore/values/Variant.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ZtCore {

/// The properties that were made on one live object. Each keeps its place until it is removed, and the place
/// then goes to the next new one.
class OwnProperties {
public:
    std::optional<std::size_t> find(const String& name) const;
    /// The name must be new.
    std::size_t add(const String& name);
    /// Returns the value, for the caller to destroy when it is ready to be called back.
    Variant remove(std::size_t place);

    /// Null and empty for a vacant place.
    Variant* getValue(std::size_t place);
    String getName(std::size_t place) const;
    /// From the oldest to the newest.
    std::vector<String> getNames() const;

    void visitReferences(ReferenceVisitor& visitor) const;

private:
    static constexpr std::uint64_t kVacant = 0;

    struct Property {
        String name;
        Variant value;
        std::uint64_t serial = kVacant;
    };

    /// Made once there are too many properties to walk.
    struct Index {
        std::unordered_map<String, std::size_t> places;
        std::vector<std::size_t> vacancies;
    };

    std::size_t claimPlace();

    std::vector<Property> mProperties;
    std::unique_ptr<Index> mIndex;
    std::uint64_t mLastSerial = kVacant;
};

} // namespace ZtCore
