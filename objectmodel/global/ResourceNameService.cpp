#include "quorvel/ResourceNameService.h"

#include "quorvel/ErrorCodes.h"

namespace Quorvel {

ResourceNameService::ResourceNameService(const ResourceDictionary& first)
    : mDictionaries{&first}
{
}

int ResourceNameService::addResources(const ResourceDictionary& dictionary)
{
    mDictionaries.push_back(&dictionary);
    return kQvOK;
}

std::optional<ResourceNameService::KnownName> ResourceNameService::findName(const String& name) const
{
    for (const ResourceDictionary* dictionary : mDictionaries) {
        for (const char* const* known = dictionary->names; known && *known; ++known) {
            if (name == *known)
                return KnownName{*known, dictionary->module};
        }
    }
    return std::nullopt;
}

std::optional<ResourceLocation> ResourceNameService::findResource(const String& name) const
{
    return locate(&ResourceDictionary::resources, name);
}

std::optional<String> ResourceNameService::getText(const String& name) const
{
    const auto location = locate(&ResourceDictionary::texts, name);
    return location ? loadText(*location) : std::nullopt;
}

const ResourceEntry* ResourceNameService::findEntry(const ResourceEntry* table, const String& name)
{
    for (const ResourceEntry* entry = table; entry && entry->name; ++entry) {
        if (name == entry->name)
            return entry;
    }
    return nullptr;
}

const char* ResourceNameService::findNameForId(const ResourceEntry* table, unsigned id)
{
    for (const ResourceEntry* entry = table; entry && entry->name; ++entry) {
        if (entry->id == id)
            return entry->name;
    }
    return nullptr;
}

std::optional<ResourceLocation> ResourceNameService::locate(
    const ResourceEntry* ResourceDictionary::*table, const String& name) const
{
    for (const ResourceDictionary* dictionary : mDictionaries) {
        if (const ResourceEntry* entry = findEntry(dictionary->*table, name))
            return ResourceLocation{dictionary->module, entry->id, entry->extra};
    }
    return std::nullopt;
}

} // namespace Quorvel
