/*
 * Counts open dialogs so that the callback hears only the change from 0 to 1 and back; a nested
 * dialog, going from 1 to 2, stays silent.
 */
#include "ztcore/system/DialogModality.h"

#include "ztcore/system/Dialogs.h"

namespace ZtCore {

namespace {

int openDialogs = 0;

void announce(bool isModal)
{
    if (const auto callback = Dialogs::getAppModalityCallback())
        callback(isModal);
}

} // namespace

DialogModality::DialogModality()
{
    if (openDialogs++ == 0)
        announce(true);
}

DialogModality::~DialogModality()
{
    if (--openDialogs == 0)
        announce(false);
}

} // namespace ZtCore
