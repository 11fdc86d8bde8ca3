#pragma once

#include "qelui/controls/UI_ControlView.h"
#include "quorvel/input/KeyState.h"

namespace Quorvel {

/// The key that an ampersand marks in a text, such as the S of "&Save".
class Mnemonic {
public:
    /// Takes the key from `text` and returns what `label` is to show for it. The label must outlive every
    /// call of isTypedBy().
    qelui::WideString process(qelui::controls::UI_ControlView& label, const String& text);

    /// Whether the event presses the key while the label is visible and enabled. `target` has the focus; in a
    /// text field, where a plain key is typed, it takes Alt.
    bool isTypedBy(const qelui::ui::UI_Node& target, const qelui::ui::KeyboardEvent& event) const;

private:
    const qelui::controls::UI_ControlView* mLabel = nullptr;
    char16_t mShortcutChar = 0;
};

} // namespace Quorvel
