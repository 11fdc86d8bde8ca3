#include "qelui/controls/UI_Button.h"

#include <QAbstractButton>

namespace qelui::controls {

UI_Button::UI_Button(std::unique_ptr<QAbstractButton> button, ui::UI_Container* parent)
    : UI_ControlView(std::move(button), parent)
{
    QObject::connect(&GetWidgetAs<QAbstractButton>(), &QAbstractButton::clicked, GetSignalContext(),
        [this] { SendChanged(); });
}

void UI_Button::SetText(WideStringView displayText)
{
    mText = displayText;
    auto& button = GetWidgetAs<QAbstractButton>();
    button.setText(MarkMnemonic(mText));
    // Qt has just made the mnemonic a shortcut of its own.
    button.setShortcut({});
}

} // namespace qelui::controls
