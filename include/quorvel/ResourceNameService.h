#pragma once

#include "quorvel/Types.h"

#include <optional>
#include <vector>

namespace Quorvel {

struct ResourceEntry {
    const char* name = nullptr;
    unsigned id = 0;
    unsigned extra = 0;
};

/// Names for the resources of one module. Each table ends with a null name, and may itself be null.
struct ResourceDictionary {
    /// Null for the system's own resources.
    void* module = nullptr;
    const char* const* names = nullptr;
    /// Images and icons.
    const ResourceEntry* resources = nullptr;
    const ResourceEntry* texts = nullptr;
};

struct ResourceLocation {
    void* module = nullptr;
    unsigned id = 0;
    unsigned extra = 0;
};

/// Finds resources by their exact names, in the first dictionary that has them. A back end does the loading.
class QUORVEL_API ResourceNameService : private boost::noncopyable {
public:
    struct KnownName {
        const char* name;
        void* module;
    };

    ResourceNameService() = default;
    explicit ResourceNameService(const ResourceDictionary& first);
    virtual ~ResourceNameService() = default;

    /// The dictionary must outlive the service.
    int addResources(const ResourceDictionary& dictionary);

    virtual std::optional<KnownName> findName(const String& name) const;
    virtual std::optional<ResourceLocation> findResource(const String& name) const;
    virtual std::optional<String> getText(const String& name) const;
    virtual std::optional<String> loadText(const ResourceLocation& location) const = 0;

    /// Both take a null table, and answer null when they find nothing.
    static const ResourceEntry* findEntry(const ResourceEntry* table, const String& name);
    static const char* findNameForId(const ResourceEntry* table, unsigned id);

private:
    std::optional<ResourceLocation> locate(
        const ResourceEntry* ResourceDictionary::*table, const String& name) const;

    std::vector<const ResourceDictionary*> mDictionaries;
};

} // namespace Quorvel
