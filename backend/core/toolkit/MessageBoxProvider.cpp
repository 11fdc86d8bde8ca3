#include "backend/core/toolkit/MessageBoxProvider.h"

#include "backend/core/Conversions.h"
#include "qelui/windows/MessageBoxes.h"

namespace Quorvel {

MessageBoxProvider::MessageBoxProvider()
    : mPrevious(ZtCore::Dialogs::setProvider(this))
{
}

MessageBoxProvider::~MessageBoxProvider()
{
    // The host may have put in a provider of its own since.
    Provider* current = ZtCore::Dialogs::setProvider(mPrevious);
    if (current != this)
        ZtCore::Dialogs::setProvider(current);
}

void MessageBoxProvider::alert(const String& title, const String& text, bool showsErrorIcon)
{
    qelui::ui::ShowAlert(stringToHostString(title), stringToHostString(text), showsErrorIcon);
}

bool MessageBoxProvider::confirm(const String& title, const String& text, bool noIsDefault)
{
    return qelui::ui::ShowConfirm(stringToHostString(title), stringToHostString(text), noIsDefault);
}

Variant MessageBoxProvider::prompt(const String& title, const String& text, const String& preset)
{
    const auto answer = qelui::ui::ShowPrompt(
        stringToHostString(title), stringToHostString(text), stringToHostString(preset));
    return answer ? Variant(hostStringToString(*answer)) : nullptr;
}

} // namespace Quorvel
