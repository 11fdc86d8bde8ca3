/*
 * Draws a tool button whose picture and text lie where the client puts them. The setters store the
 * layout in the nested Button and ask for a repaint. Painting then requests a picture for the
 * present state through mSupply, and draws border, picture and text in that order. Whether the
 * button stays down is Qt's checked state, which SetValue changes and a click does not.
 */
#include "qelui/controls/UI_PictureTextButton.h"

#include "qelui/qt/Conversions.h"
#include "qelui/qt/NodeBridge.h"
#include "qelui/qt/PlainText.h"

#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QToolButton>

namespace qelui::controls {

class UI_PictureTextButton::Button : public QToolButton {
public:
    Button() { setAutoRaise(true); }

    QSize pictureSize;
    QRect pictureFrame;
    QRect textFrame;
    Qt::Alignment textAlignment = Qt::AlignHCenter;
    penrake::TextTruncation truncation = penrake::TextTruncation::None;

private:
    // Qt calls this on a click and would flip a checkable button here. The clicked signal is still
    // sent.
    void nextCheckState() override {}

    void paintEvent(QPaintEvent*) override
    {
        const auto* node = qt::NodeOf<UI_PictureTextButton>(*this);
        if (!node)
            return;
        UI_PictureSupplyMessage message(States());
        node->mSupply(message);

        QStylePainter painter(this);
        QStyleOptionToolButton option;
        initStyleOption(&option);
        // The style would place the text by its own rules; here it draws just the button, and the
        // text follows below in its own frame.
        option.text.clear();
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
        if (message.GetImage()) {
            // A picture of 16 by 16 in a frame of 32 by 24 at the origin lands at 8, 4.
            const QRect place =
                QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, pictureSize, pictureFrame);
            penrake::Penrake(painter).DrawImage(*message.GetImage(), qt::ToRectF(place));
        }
        painter.drawItemText(textFrame, textAlignment.toInt() | Qt::AlignVCenter | Qt::TextShowMnemonic,
            palette(), isEnabled(), FittingText(*node), QPalette::ButtonText);
    }

    PictureStates States() const
    {
        PictureStates states;
        states.Set(PictureState::Disabled, !isEnabled());
        // A button that SetValue holds down asks for the same picture as one under a press.
        states.Set(PictureState::Pressed, isDown() || isChecked());
        states.Set(PictureState::Rollover, underMouse());
        return states;
    }

    QString FittingText(const UI_PictureTextButton& node) const
    {
        const QString plain = qt::ToQString(node.GetText());
        const QString fitting = qt::Truncate(plain, font(), truncation, textFrame.width());
        // The button's own text carries the mnemonic's marker. A shortened text is escaped without
        // one, so it shows no underline.
        return fitting == plain ? text() : qt::EscapeAmpersands(fitting);
    }
};

UI_PictureTextButton::UI_PictureTextButton()
    : UI_Button(std::make_unique<Button>())
{
}

void UI_PictureTextButton::SetImageSupplyFunction(ImageSupplyFunction function)
{
    mSupply.Set(std::move(function));
    UI_Invalidate();
}

void UI_PictureTextButton::SetPictureSize(int width, int height)
{
    GetWidgetAs<Button>().pictureSize = {width, height};
    UI_Invalidate();
}

void UI_PictureTextButton::SetPictureFrame(const RectF& frame)
{
    GetWidgetAs<Button>().pictureFrame = qt::ToQRect(frame);
    UI_Invalidate();
}

void UI_PictureTextButton::SetTextFrame(
    const RectF& frame, penrake::TextAlignment alignment, penrake::TextTruncation truncation)
{
    auto& button = GetWidgetAs<Button>();
    button.textFrame = qt::ToQRect(frame);
    button.textAlignment = qt::ToQAlignment(alignment);
    button.truncation = truncation;
    UI_Invalidate();
}

void UI_PictureTextButton::SetDisplayBorderAlways(bool always)
{
    GetWidgetAs<Button>().setAutoRaise(!always);
}

bool UI_PictureTextButton::GetValue() const
{
    return GetWidgetAs<Button>().isChecked();
}

void UI_PictureTextButton::SetValue(bool down)
{
    auto& button = GetWidgetAs<Button>();
    // Qt ignores setChecked on a button that is not checkable. Releasing needs no such step, as a
    // button that was never checkable is not down.
    if (down)
        button.setCheckable(true);
    button.setChecked(down);
}

} // namespace qelui::controls
