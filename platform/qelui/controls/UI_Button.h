#pragma once

#include "qelui/controls/UI_ControlView.h"

class QAbstractButton;

namespace qelui::controls {

/// The base of everything that is clicked. Each click sends the change message.
class QELUI_API UI_Button : public UI_ControlView {
public:
    const WideString& GetText() const { return mText; }

    /// Shows the text as it is, with the mnemonic of the last processed text underlined.
    void SetText(WideStringView displayText);

protected:
    explicit UI_Button(std::unique_ptr<QAbstractButton> button, ui::UI_Container* parent = nullptr);

private:
    WideString mText;
};

} // namespace qelui::controls
