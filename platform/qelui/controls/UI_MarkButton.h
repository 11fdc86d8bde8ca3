#pragma once

#include "qelui/controls/UI_Button.h"

namespace qelui::controls {

/// A text behind a mark that is set or not: the base of check boxes and radio buttons.
class QELUI_API UI_MarkButton : public UI_Button {
public:
    /// Whether the mark is set.
    bool GetValue() const;
    void SetValue(bool checked);

protected:
    /// The mark, and so much of the gap after it that a text needs only a little slack.
    static constexpr float kMarkSize = 18;

    using UI_Button::UI_Button;
};

} // namespace qelui::controls
