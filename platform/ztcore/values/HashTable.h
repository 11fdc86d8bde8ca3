#pragma once

#include "ztcore/values/String.h"

#include <algorithm>
#include <list>
#include <unordered_map>

namespace ZtCore {

enum class LetterCase { Exact, Ignored };

/// Values by name. Iteration gives (name, value) pairs in the order in which the names were first set.
template <class T>
class HashTable {
public:
    using Entry = std::pair<const String, T>;

    HashTable() = default;
    HashTable(HashTable&&) noexcept = default;
    HashTable& operator=(HashTable&&) noexcept = default;

    bool isEmpty() const { return mEntries.empty(); }
    std::size_t length() const { return mEntries.size(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    /// Null when there is no such name. Ignoring the case costs a walk, unless the name matches exactly.
    const T* find(const String& name, LetterCase letterCase = LetterCase::Exact) const
    {
        const Entry* entry = findEntry(name, letterCase);
        return entry ? &entry->second : nullptr;
    }

    T* find(const String& name, LetterCase letterCase = LetterCase::Exact)
    {
        return const_cast<T*>(std::as_const(*this).find(name, letterCase));
    }

    /// A copy of the value, or an empty one.
    T get(const String& name, LetterCase letterCase = LetterCase::Exact) const
    {
        const T* value = find(name, letterCase);
        return value ? *value : T();
    }

    T& set(const String& name, T value)
    {
        if (T* existing = find(name)) {
            std::swap(*existing, value);
            return *existing;
        }
        mIndex.emplace(name, mEntries.emplace(mEntries.end(), name, std::move(value)));
        return mEntries.back().second;
    }

    /// Returns whether there was such a name. The value is destroyed once the table is whole again.
    bool remove(const String& name, LetterCase letterCase = LetterCase::Exact)
    {
        const Entry* entry = findEntry(name, letterCase);
        if (!entry)
            return false;
        std::list<Entry> removed;
        removed.splice(removed.end(), mEntries, mIndex.extract(entry->first).mapped());
        return true;
    }

    void clear()
    {
        mIndex.clear();
        std::list<Entry>().swap(mEntries);
    }

private:
    const Entry* findEntry(const String& name, LetterCase letterCase) const
    {
        if (const auto found = mIndex.find(name); found != mIndex.end())
            return &*found->second;
        if (letterCase == LetterCase::Exact)
            return nullptr;
        const auto found =
            std::ranges::find_if(mEntries, [&](const Entry& entry) { return entry.first.ucmp(name) == 0; });
        return found != mEntries.end() ? &*found : nullptr;
    }

    std::list<Entry> mEntries;
    std::unordered_map<String, typename std::list<Entry>::iterator> mIndex;
};

} // namespace ZtCore
