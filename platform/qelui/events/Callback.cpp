/*
 * Holds a callback's functions in the order they were added and calls them with the owner held and
 * exceptions guarded. Each callback links itself into its owner's list, through which the owner
 * can clear it, even while it runs.
 */
#include "qelui/events/Callback.h"

#include "qelcore/config/ErrorManager.h"
#include "qelui/events/CallbackScope.h"

namespace qelui::ui {

CallbackBase::CallbackBase(CallbackOwner& owner)
    : mOwner(owner)
    , mNextOfOwner(std::exchange(owner.mFirstCallback, this))
{
}

void CallbackBase::Clear()
{
    ++mClearings;
    mHasInside = false;
    // Cutting every link also stops a run that is under way.
    for (auto entry = std::move(mFirst); entry;)
        entry = std::exchange(entry->next, nullptr);
}

void CallbackBase::Append(EntryPtr entry)
{
    EntryPtr* end = &mFirst;
    while (*end)
        end = &(*end)->next;
    *end = std::move(entry);
}

bool CallbackBase::Run(const boost::function<bool(Entry*)>& visit) const
{
    if (!mOwner.IsReferenced())
        return false;

    const CallbackScope scope(mOwner);
    bool answer = false;
    qelcore::config::ErrorManager::Get().RunGuarded([&] {
        const unsigned clearings = mClearings;
        if (mHasInside)
            answer = visit(nullptr);
        // If the function kept inside cleared the callback and added others, `mFirst` now leads to
        // those; the changed count keeps this run from starting them.
        for (auto entry = clearings == mClearings ? mFirst : nullptr; entry && !answer; entry = entry->next)
            answer = visit(entry.get());
        return 0;
    });
    return answer;
}

} // namespace qelui::ui
