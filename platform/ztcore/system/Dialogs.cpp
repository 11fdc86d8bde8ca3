/*
 * Passes the three dialogs on to the current provider. Each holds a DialogModality while the
 * provider runs, so the modality callback is told before and after, even when there is no
 * provider.
 */
#include "ztcore/system/Dialogs.h"

#include "ztcore/system/DialogModality.h"

namespace ZtCore {

namespace {

// Not owned: a provider must be replaced, or set to null, before it is destroyed.
Dialogs::Provider* currentProvider = nullptr;
Dialogs::AppModalityCallback modalityCallback = nullptr;

} // namespace

Dialogs::Provider* Dialogs::setProvider(Provider* provider)
{
    // Returning the old provider lets a caller install its own for a while and put the previous
    // one back.
    return std::exchange(currentProvider, provider);
}

Dialogs::AppModalityCallback Dialogs::setAppModalityCallback(AppModalityCallback callback)
{
    return std::exchange(modalityCallback, callback);
}

Dialogs::AppModalityCallback Dialogs::getAppModalityCallback()
{
    return modalityCallback;
}

void Dialogs::alert(const String& title, const String& text, bool showsErrorIcon)
{
    const DialogModality modality;
    if (currentProvider)
        currentProvider->alert(title, text, showsErrorIcon);
}

bool Dialogs::confirm(const String& title, const String& text, bool noIsDefault)
{
    const DialogModality modality;
    return currentProvider && currentProvider->confirm(title, text, noIsDefault);
}

Variant Dialogs::prompt(const String& title, const String& text, const String& preset)
{
    const DialogModality modality;
    return currentProvider ? currentProvider->prompt(title, text, preset) : nullptr;
}

} // namespace ZtCore
