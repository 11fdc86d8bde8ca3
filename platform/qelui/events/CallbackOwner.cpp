/*
 * Empties the callbacks linked to an owner; they stay linked and can be set again.
 */
#include "qelui/events/CallbackOwner.h"

#include "qelui/events/Callback.h"

namespace qelui::ui {

void CallbackOwner::UI_RemoveCallbacks()
{
    for (CallbackBase* callback = mFirstCallback; callback; callback = callback->mNextOfOwner)
        callback->Clear();
}

} // namespace qelui::ui
