#pragma once

#include "quorvel/Types.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace Quorvel {

enum PropertyState : unsigned char {
    /// Reads go to the widget.
    kQvPropertyState_NotCached = 1,
    /// The widget has not been given the value yet.
    kQvPropertyState_ViewPending = 2,
    /// The value is never cached.
    kQvPropertyState_Volatile = 4,
};

/// An element's values and their states, by property id. An element touches a handful of ids, so a flat list
/// is both smaller and quicker than a table.
class PropertyCache {
public:
    struct Entry {
        int id;
        unsigned char states = 0;
        Variant value = {};
    };

    const std::vector<Entry>& getEntries() const { return mEntries; }

    /// Undefined when the id has no value.
    Variant getValue(int id) const
    {
        const Entry* entry = find(id);
        return entry ? entry->value : Variant();
    }

    void setValue(int id, Variant value) { std::swap(entryFor(id).value, value); }

    bool hasState(int id, PropertyState state) const
    {
        const Entry* entry = find(id);
        return entry && (entry->states & state);
    }

    void setState(int id, PropertyState state, bool on)
    {
        if (Entry* entry = find(id))
            entry->states = static_cast<unsigned char>(on ? entry->states | state : entry->states & ~state);
        else if (on)
            mEntries.push_back(Entry{id, state});
    }

    void reserve(std::size_t count) { mEntries.reserve(count); }
    /// One search for both. An id without an entry gets one only when it gains a state.
    void changeStates(int id, unsigned char added, unsigned char removed)
    {
        const auto found = std::ranges::find(mEntries, id, &Entry::id);
        const unsigned char gained = added & ~removed;
        if (found != mEntries.end())
            found->states = (found->states | added) & ~removed;
        else if (gained)
            mEntries.push_back(Entry{id, gained});
    }

    void clear() { std::vector<Entry>().swap(mEntries); }

    /// The entry of the id, or null when it has neither value nor state.
    const Entry* find(int id) const
    {
        const auto found = std::ranges::find(mEntries, id, &Entry::id);
        return found != mEntries.end() ? &*found : nullptr;
    }
    /// Good until the next entry is added.
    Entry* find(int id) { return const_cast<Entry*>(std::as_const(*this).find(id)); }
    /// For an id that has no entry yet.
    Entry& add(int id, Variant value) { return mEntries.emplace_back(Entry{id, 0, std::move(value)}); }

private:
    Entry& entryFor(int id)
    {
        const auto found = std::ranges::find(mEntries, id, &Entry::id);
        return found != mEntries.end() ? *found : mEntries.emplace_back(Entry{id});
    }

    std::vector<Entry> mEntries;
};

} // namespace Quorvel
