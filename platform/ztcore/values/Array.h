#pragma once

#include "ztcore/values/Variant.h"

#include <initializer_list>
#include <vector>

namespace ZtCore {

class Error;

/// A list of values, such as the arguments of a call. Reading beyond its end gives undefined.
class ZTCORE_API Array {
public:
    /// A script's array can claim any length; none beyond this is converted or grown to.
    static constexpr std::size_t kMaximumLength = 1 << 22;

    Array() = default;
    Array(std::initializer_list<Variant> entries)
        : mEntries(entries)
    {
    }

    bool isEmpty() const { return mEntries.empty(); }
    std::size_t length() const { return mEntries.size(); }
    const Variant& operator[](std::size_t index) const
    {
        return index < length() ? mEntries[index] : kUndefined;
    }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }

    void reserve(std::size_t count) { mEntries.reserve(count); }
    void append(Variant value) { mEntries.push_back(std::move(value)); }
    /// Keeps the room, for entries to come.
    void clear() { mEntries.clear(); }
    /// Grows as needed, with undefined in the gaps; kErrOutOfRange from kMaximumLength on.
    int set(std::size_t index, Variant value);
    int setLength(std::size_t count);
    /// The entries from `first` on.
    Array from(std::size_t first) const;
    /// The entries with commas between them, as a script's array gives them.
    String toString() const;

    /// Replaces the entries with those of an array literal; see LiveObject::parse().
    int parse(const String& text, Error* error = nullptr);

    bool operator==(const Array&) const = default;

private:
    static const Variant kUndefined;

    std::vector<Variant> mEntries;
};

} // namespace ZtCore
