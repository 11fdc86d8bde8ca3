/*
 * Brackets a modal dialog: the constructor raises the modal depth, makes sure that a modality
 * callback exists, starts the core's modality and disables the owner window. The destructor undoes
 * these steps in reverse order, and only those that this scope did itself.
 */
#include "backend/windows/AppModalityScope.h"

#include "win32/Windows.h"
#include "ztcore/system/Dialogs.h"

namespace Quorvel {

namespace {

void ignoreAppModality(bool) {}

} // namespace

AppModalityScope::AppModalityScope(std::function<win32::HWND()> findOwner)
    : mGlobal(QuorvelBase::getInstance())
    , mFindOwner(std::move(findOwner))
{
    if (mGlobal)
        mGlobal->changeModalDepth(1);
    mInstalledCallback = !ZtCore::Dialogs::getAppModalityCallback();
    if (mInstalledCallback)
        ZtCore::Dialogs::setAppModalityCallback(ignoreAppModality);
    mModality.emplace();
    // EnableWindow returns nonzero if the window was disabled already. An inner scope with the
    // same owner therefore records false, and leaves it to the outer one to enable it again.
    mDisabledOwner = !win32::EnableWindow(mFindOwner(), false);
}

AppModalityScope::~AppModalityScope()
{
    // The owner is looked up again and not remembered, since it may have gone while the dialog
    // ran.
    if (mDisabledOwner)
        win32::EnableWindow(mFindOwner(), true);
    mModality.reset();
    if (mInstalledCallback)
        ZtCore::Dialogs::setAppModalityCallback(nullptr);
    if (mGlobal)
        mGlobal->changeModalDepth(-1);
}

} // namespace Quorvel
