#include "backend/widgets/common/Mnemonic.h"

#include "backend/core/Conversions.h"
#include "backend/core/InputConversions.h"

namespace Quorvel {

namespace {

bool isInTextEdit(const qelui::ui::UI_Node* node)
{
    while (node && !node->UI_IsTextEdit())
        node = node->UI_GetParentNode();
    return node != nullptr;
}

char16_t toUpperASCII(char16_t character)
{
    return character >= u'a' && character <= u'z' ? character - u'a' + u'A' : character;
}

} // namespace

qelui::WideString Mnemonic::process(qelui::controls::UI_ControlView& label, const String& text)
{
    qelui::WideString displayText;
    const bool isMarked = label.UI_ProcessStringAndSetMnemonic(stringToHostView(text), displayText);
    // A text without a marker leaves the key as it was, as the element's `shortcutKey` does.
    if (isMarked)
        mShortcutChar = toUpperASCII(text[label.GetMnemonicLocation() + 1]);
    mLabel = &label;
    return displayText;
}

bool Mnemonic::isTypedBy(const qelui::ui::UI_Node& target, const qelui::ui::KeyboardEvent& event) const
{
    if (!mShortcutChar || !event.IsActionKeyDown())
        return false;
    if (keyCodeOf(event) != KeyState::mapUnicodeToKeyCode(mShortcutChar))
        return false;
    if (isInTextEdit(&target) && !event.GetModKey().Has(qelui::ui::ModKey::Alt))
        return false;
    // Not the label's GetDisplayMnemonic(), which asks for a marker in its present text as well.
    return qelui::controls::UI_ControlView::AreMnemonicsShown() && !mLabel->UI_IsDisabled()
        && mLabel->UI_IsShown() && mLabel->UI_AreAllParentsVisible();
}

} // namespace Quorvel
