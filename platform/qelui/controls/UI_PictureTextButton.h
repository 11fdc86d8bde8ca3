#pragma once

#include "qelui/controls/UI_Button.h"
#include "qelui/controls/UI_PictureSupplyMessage.h"
#include "qelui/penrake/Penrake.h"

namespace qelui::controls {

/// A button that shows a picture and a text where its client puts them. It asks for the picture each time it
/// is drawn.
class QELUI_API UI_PictureTextButton : public UI_Button {
public:
    UI_PictureTextButton();

    void SetImageSupplyFunction(ImageSupplyFunction function);

    /// Every picture is scaled to this size, and centred on its frame.
    void SetPictureSize(int width, int height);
    void SetPictureFrame(const RectF& frame);
    void SetTextFrame(
        const RectF& frame, penrake::TextAlignment alignment, penrake::TextTruncation truncation);

    /// Otherwise, as at first, the border shows only under the pointer or while the button is down.
    void SetDisplayBorderAlways(bool always);

    /// Whether the button stays down. A click does not change that.
    bool GetValue() const;
    void SetValue(bool down);

private:
    class Button;

    ui::Callback<void(UI_PictureSupplyMessage&)> mSupply{*this};
};

} // namespace qelui::controls
