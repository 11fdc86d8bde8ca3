#pragma once

#include "qelui/controls/UI_ControlView.h"
#include "qelui/penrake/Penrake.h"

namespace qelui::controls {

/// A label. At first it shows one line, centred between its top and its bottom, and cuts off what is too
/// long.
class QELUI_API UI_StaticText : public UI_ControlView {
public:
    explicit UI_StaticText(ui::UI_Container* parent = nullptr);

    WideString GetValue() const;

    /// Shows the text as it is, with the mnemonic of the last processed text underlined.
    void SetValue(WideStringView displayText);

    /// Several lines begin at the top and wrap between words; they are never truncated.
    bool GetIsMultiline() const;
    void SetIsMultiline(bool multiline);

    void SetAlignment(penrake::TextAlignment alignment);
    void SetTextTruncation(penrake::TextTruncation truncation);
};

} // namespace qelui::controls
