#include "qelui/events/CallbackScope.h"

namespace qelui::ui {

namespace {

int sOpenScopes = 0;

} // namespace

CallbackScope::CallbackScope(const CallbackOwner& owner)
    : mOwner(owner.IsReferenced() ? &owner : nullptr)
{
    ++sOpenScopes;
}

CallbackScope::~CallbackScope()
{
    // If this is the last reference, the node must die while the scope still counts.
    mOwner.reset();
    --sOpenScopes;
}

bool CallbackScope::IsAnyOpen()
{
    return sOpenScopes > 0;
}

} // namespace qelui::ui
