/*
 * Wraps a Qt push button whose default look is separate from Qt's default-button behaviour.
 * SetDefaultAppearance sets a flag that initStyleOption copies into the style option and TextColor
 * reads. Draw builds on both: it lets the style paint the button with the text colour for the
 * current state.
 */
#include "qelui/controls/UI_TextButton.h"

#include "qelui/penrake/Penrake.h"
#include "qelui/qt/Conversions.h"

#include <QPainter>
#include <QPushButton>
#include <QStyleOptionButton>

namespace qelui::controls {

namespace {

using ui::ThemeColor;

// Qt's own default button would also take the Return key.
class PushButton : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Public here, since Draw calls it from outside the class.
    void initStyleOption(QStyleOptionButton* option) const override
    {
        QPushButton::initStyleOption(option);
        option->features.setFlag(QStyleOptionButton::DefaultButton, looksDefault);
    }

    ThemeColor TextColor() const
    {
        // The order matters: a disabled button shows no rollover, and a pressed one is usually
        // under the mouse as well.
        if (!isEnabled())
            return looksDefault ? ThemeColor::ButtonDisabledDefaultText : ThemeColor::ButtonDisabledText;
        if (isDown())
            return ThemeColor::ButtonPressedText;
        if (underMouse())
            return ThemeColor::ButtonRolloverText;
        return looksDefault ? ThemeColor::ButtonDefaultText : ThemeColor::ButtonText;
    }

    bool looksDefault = false;
};

} // namespace

UI_TextButton::UI_TextButton(ui::UI_Container* parent)
    : UI_Button(std::make_unique<PushButton>(WidgetParentFor(parent)), parent)
{
    // In a dialog Qt makes push buttons auto-default, and Return would click the one with the
    // focus.
    GetWidgetAs<PushButton>().setAutoDefault(false);
}

void UI_TextButton::SetDefaultAppearance(bool isDefault)
{
    GetWidgetAs<PushButton>().looksDefault = isDefault;
    UI_Invalidate();
}

void UI_TextButton::Draw(const DrawTextButtonParameters& parameters, penrake::Penrake& penrake)
{
    const auto& button = parameters.GetControl().GetWidgetAs<PushButton>();
    QStyleOptionButton option;
    button.initStyleOption(&option);
    option.palette.setColor(QPalette::ButtonText, qt::ToQColor(parameters.GetColor(button.TextColor())));
    button.style()->drawControl(QStyle::CE_PushButton, &option, &penrake.GetPainter(), &button);
}

} // namespace qelui::controls
